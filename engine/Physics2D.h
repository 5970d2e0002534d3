#pragma once
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// 2D trigger physics of a scene (tick phase 3): moves the bodies, then reports every new
// overlap between colliders of different bodies with OnTriggerEnter2D.
class Physics2D {
public:
    Vec2 gravity{0.0f, -9.81f};

    void Step(double deltaSeconds);

    // Registration, done by the components themselves when attached and detached.
    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c);
    void AddBody(Rigidbody2D* b);
    void RemoveBody(Rigidbody2D* b);

    size_t ColliderCount() const { return colliders_.size(); }

private:
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    std::set<std::pair<const Collider2D*, const Collider2D*>> contacts_;
};

}  // namespace engine
