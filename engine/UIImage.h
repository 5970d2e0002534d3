#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace engine {

// A sprite drawn into its RectTransform. raycastTarget images stop clicks from reaching
// buttons underneath.
class UIImage : public Component {
public:
    // Simple stretches the whole picture over the rectangle. Sliced keeps the sprite's
    // border at one canvas unit per pixel and stretches only what lies between (nine
    // pieces), so one small picture of a rounded box serves boxes of every size.
    enum class Type { Simple, Sliced };

    SpriteRef sprite;
    Type type = Type::Simple;
    Color color = Color::White();
    bool preserveAspect = false;
    bool raycastTarget = false;

    // Sizes the rectangle to the sprite's pixel size (one canvas unit per pixel).
    void SetNativeSize();
};

}  // namespace engine
