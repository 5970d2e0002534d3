/*
 * Ties a collider to physics and to the rigidbodies at or above its object. Attaching registers it
 * and detaching removes it, while disabling only drops its contacts. Both body lookups share one
 * cache, refilled by FindBodies when the scene's hierarchy version has changed.
 */
#include "engine/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Rigidbody2D.h"
#include "engine/Scene.h"

namespace engine {

float Collider2D::WorldShape::MinExtent() const {
    return kind == Kind::Circle ? 2.0f * radius : 2.0f * std::min(halfSize.x, halfSize.y);
}

float Collider2D::WorldShape::BoundingRadius() const {
    // A box uses its half-diagonal, so half sizes (3, 4) give 5 whatever the rotation.
    return kind == Kind::Circle ? radius : halfSize.Length();
}

Collider2D::WorldShape Collider2D::ComputeWorldShape() const { return ShapeAt(transform().WorldPose()); }

Rigidbody2D* Collider2D::attachedRigidbody() const {
    FindBodies();
    return body_;
}

const std::vector<const GameObject*>& Collider2D::BodyObjects() const {
    FindBodies();
    return bodyObjects_;
}

void Collider2D::FindBodies() const {
    std::uint64_t version = gameObject().scene().HierarchyVersion();
    if (version == bodyVersion_) return;
    body_ = nullptr;
    bodyObjects_.clear();
    for (const Transform* t = &transform(); t; t = t->parent()) {
        Rigidbody2D* body = t->gameObject().GetComponent<Rigidbody2D>();
        if (!body) continue;
        // Only the nearest body becomes the owner, but the walk goes on to the root because
        // BodyObjects needs those higher up too.
        if (!body_) body_ = body;
        bodyObjects_.push_back(&t->gameObject());
    }
    bodyVersion_ = version;
}

const std::string& Collider2D::tag() const { return gameObject().tag; }

void Collider2D::OnDisable() { engine().physics().ForgetContacts(*this); }

void Collider2D::OnAttached() { engine().physics().AddCollider(this); }

void Collider2D::OnDetached() { engine().physics().RemoveCollider(this); }

Vec2 Collider2D::WorldCenter() const { return transform().TransformPoint(Vec3(offset)).xy(); }

}  // namespace engine
