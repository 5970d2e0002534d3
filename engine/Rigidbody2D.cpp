/*
 * Gathers forces for a body and strips frozen axes from its velocities, with the body listed in
 * the engine's physics from attach to detach.
 */
#include "engine/Rigidbody2D.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

void Rigidbody2D::AddForce(Vec2 force) {
    if (bodyType == RigidbodyType2D::Dynamic) pendingForce_ = pendingForce_ + force;
}

void Rigidbody2D::OnAttached() { engine().physics().AddBody(this); }

void Rigidbody2D::OnDetached() { engine().physics().RemoveBody(this); }

bool Rigidbody2D::Simulated() const {
    // An object already marked destroyed is left out even while it is still active.
    return bodyType != RigidbodyType2D::Static && IsActiveAndEnabled() && !gameObject().IsDestroyed();
}

Vec2 Rigidbody2D::FreeVelocity() const {
    // The stored velocity is untouched: (3, 4) with Y frozen returns (3, 0).
    return {HasAll(constraints, RigidbodyConstraints2D::FreezePositionX) ? 0.0f : velocity.x,
            HasAll(constraints, RigidbodyConstraints2D::FreezePositionY) ? 0.0f : velocity.y};
}

float Rigidbody2D::FreeAngularVelocity() const {
    return HasAll(constraints, RigidbodyConstraints2D::FreezeRotation) ? 0.0f : angularVelocity;
}

}  // namespace engine
