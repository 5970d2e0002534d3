#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

// Axes of motion a body may not use. Flags: combine with |.
enum class RigidbodyConstraints2D : unsigned {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezeAll = 7,
};

constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return RigidbodyConstraints2D(unsigned(a) | unsigned(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return RigidbodyConstraints2D(unsigned(a) & unsigned(b));
}
constexpr RigidbodyConstraints2D operator~(RigidbodyConstraints2D a) {
    return RigidbodyConstraints2D(~unsigned(a) & unsigned(RigidbodyConstraints2D::FreezeAll));
}
constexpr RigidbodyConstraints2D& operator|=(RigidbodyConstraints2D& a, RigidbodyConstraints2D b) { return a = a | b; }
constexpr RigidbodyConstraints2D& operator&=(RigidbodyConstraints2D& a, RigidbodyConstraints2D b) { return a = a & b; }
// True when every flag of `flags` is set in `value`.
constexpr bool HasAll(RigidbodyConstraints2D value, RigidbodyConstraints2D flags) { return (value & flags) == flags; }

// A body moved by the physics step (tick phase 3). It moves its object's world transform,
// so children move with it; every collider at or below the object (down to the next body)
// belongs to it.
// - Kinematic: moves by velocity and angularVelocity; gravity and forces do not act on it.
// - Dynamic: gravity (Physics2D::gravity times gravityScale) and added forces change its
//   velocity at the start of each step, then it moves like a kinematic body.
// - Static: never moves.
// Frozen axes (constraints) are zeroed in the stored velocity before the body moves, so a
// frozen axis reads back as zero. The body moves while its object is active in the hierarchy
// and the component is enabled.
class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    Vec2 velocity{};              // world units per second
    float angularVelocity = 0.0f;  // degrees per second, counter-clockwise positive
    float mass = 1.0f;
    float gravityScale = 1.0f;
    RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;

    // A force acting over the next step: velocity += force / mass * dt. Dynamic bodies only;
    // forces added while the body is kinematic or static are dropped.
    void AddForce(Vec2 force);

    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }

protected:
    void OnAttached() override;
    void OnDetached() override;

private:
    friend class Physics2D;
    bool Simulated() const;
    // Velocities with the frozen components removed.
    Vec2 FreeVelocity() const;
    float FreeAngularVelocity() const;

    Vec2 pendingForce_{};
    float reach_ = 0.0f;  // farthest collider point from the body's origin, world units
};

}  // namespace engine
