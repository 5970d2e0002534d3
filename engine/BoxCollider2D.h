#pragma once
#include "engine/Collider2D.h"

namespace engine {

// A rectangle centred on offset, turned with the object's world rotation and stretched by
// its world scale.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1.0f, 1.0f};  // local units

    WorldShape ShapeAt(const Transform::Pose& pose) const override;
    Vec2 LocalSize() const override { return size; }
};

}  // namespace engine
