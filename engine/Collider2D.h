#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {

class Rigidbody2D;

// Base of the 2D colliders. A collider takes part in contacts while the component is
// enabled and its object is active in the hierarchy (and not queued for destruction).
// It belongs to the nearest Rigidbody2D at or above its object; colliders of one body
// never touch each other, and a collider without a body is static.
//
// Contacts are reported when at least one of the two colliders is a trigger. There is no
// contact response: solid colliders (isTrigger false) neither push nor report each other.
class Collider2D : public Component {
public:
    // A collider's shape placed in the world, as the overlap tests need it.
    struct WorldShape {
        enum class Kind { Circle, Box };
        Kind kind = Kind::Circle;
        Vec2 center{};
        float radius = 0.0f;     // circle
        Vec2 halfSize{};         // box, along its own axes
        Vec2 axisX{1.0f, 0.0f};  // box orientation, unit vectors
        Vec2 axisY{0.0f, 1.0f};
        Vec2 boundsMin{}, boundsMax{};  // axis-aligned bounds

        // The narrowest width of the shape (a circle's diameter, a box's shorter side).
        float MinExtent() const;
        // Radius of the smallest circle about center that holds the shape.
        float BoundingRadius() const;
    };

    Vec2 offset{};         // centre, in the object's local space
    bool isTrigger = true;

    Rigidbody2D* attachedRigidbody() const;
    const std::string& tag() const;

    // The shape in world space from the current transforms of the object chain.
    WorldShape ComputeWorldShape() const;
    // The same, given the object's WorldPose() (physics places many colliders under one
    // turning parent, and composes each pose once).
    virtual WorldShape ShapeAt(const Transform::Pose& pose) const = 0;
    // The shape's own size in local units (a box's size, a circle's radius in x): with the
    // world scale and the offset it fixes the placed shape's size.
    virtual Vec2 LocalSize() const = 0;

    // Leaving the contact set at once means touching again is a new enter, even when
    // the collider is switched back on before the next step.
    void OnDisable() override;

protected:
    void OnAttached() override;
    void OnDetached() override;
    Vec2 WorldCenter() const;

private:
    friend class Physics2D;
    // The objects at or above this collider's that hold a Rigidbody2D, nearest first: a
    // body moving any of them carries the collider.
    const std::vector<const GameObject*>& BodyObjects() const;
    void FindBodies() const;
    std::uint64_t physicsId_ = 0;  // registration serial; contacts are keyed by it
    // Physics' note of what the collider's contacts were last tested with, beside the
    // transforms' own (Transform::RestMark).
    struct RestMark {
        std::uint64_t takenAt = 0;  // 0: none
        const Rigidbody2D* body = nullptr;
        Vec2 halfSize{};
        float radius = 0.0f;
        Vec2 offset{};
        bool staticSide = false;
        bool trigger = false;
        bool box = false;
        // What lets a step leave the collider unplaced while it rests: its local size, the
        // placed shape's narrowest extent, and the anchor that test gave it (null: none).
        Vec2 size{};
        float minExtent = 0.0f;
        const Transform* anchor = nullptr;
        // In the largest group: the shape's centre from the anchor's origin, in the anchor's
        // turned frame, and the radius that holds the shape about it.
        Vec2 inAnchor{};
        float reach = 0.0f;
    };
    RestMark rest_;
    // attachedRigidbody and BodyObjects as last found, and the scene's hierarchy version
    // then (it moves on whenever a component comes or goes or an object changes parent):
    // physics asks them of every collider every sub-step.
    mutable Rigidbody2D* body_ = nullptr;
    mutable std::vector<const GameObject*> bodyObjects_;
    mutable std::uint64_t bodyVersion_ = ~std::uint64_t(0);
};

}  // namespace engine
