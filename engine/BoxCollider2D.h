#pragma once
#include <cstdint>

#include "engine/Collider2D.h"

namespace engine {

// A rectangle centred on offset, turned with the object's world rotation and stretched by
// its world scale.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1.0f, 1.0f};  // local units

    WorldShape ComputeWorldShape() const override;

private:
    // The cosine and sine of the last world angle the box was placed at: a box that
    // moves without turning is placed again at every sub-step, and sine and cosine are
    // dear (in the browser build above all).
    mutable bool turnKnown_ = false;
    mutable std::uint32_t turnBits_ = 0;
    mutable float turnCos_ = 1.0f, turnSin_ = 0.0f;
};

}  // namespace engine
