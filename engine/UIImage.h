#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace engine {

// A sprite drawn into its RectTransform. raycastTarget images stop clicks from reaching
// buttons underneath.
class UIImage : public Component {
public:
    SpriteRef sprite;
    Color color = Color::White();
    bool preserveAspect = false;
    bool raycastTarget = false;

    // Sizes the rectangle to the sprite's pixel size (one canvas unit per pixel).
    void SetNativeSize();
};

}  // namespace engine
