#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace engine {

// Draws a sprite at its object's world transform. Higher sortingOrder draws on top;
// equal orders draw in creation order.
class SpriteRenderer : public Component {
public:
    SpriteRef sprite;
    Color color = Color::White();
    int sortingOrder = 0;
    bool flipX = false;

    // World-space size of the sprite as drawn (sprite size times the world scale).
    Vec2 BoundsSize() const;
};

}  // namespace engine
