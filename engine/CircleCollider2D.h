#pragma once
#include "engine/Collider2D.h"

namespace engine {

// A circle. Under a non-uniform world scale it grows with the larger scale axis, so it
// stays a circle that holds the scaled shape.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;  // local units

    WorldShape ShapeAt(const Transform::Pose& pose) const override;
    Vec2 LocalSize() const override { return {radius, 0.0f}; }
};

}  // namespace engine
