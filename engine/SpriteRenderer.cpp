/*
 * Measures a sprite in world units, taking absolute scales so that a mirrored object keeps a
 * positive size.
 */
#include "engine/SpriteRenderer.h"

#include <cmath>

#include "engine/GameObject.h"

namespace engine {

Vec2 SpriteRenderer::BoundsSize() const {
    if (!sprite) return {};
    Vec2 size = sprite->WorldSize();
    Vec3 s = transform().lossyScale();
    return {size.x * std::fabs(s.x), size.y * std::fabs(s.y)};
}

}  // namespace engine
