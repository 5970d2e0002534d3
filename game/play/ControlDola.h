#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Transform;
}

// The bonus coin on the target's rim; a knife that touches it collects it toward the chest.
class ControlDola : public engine::Component {
public:
    engine::Transform* shadow = nullptr;
    engine::Vec3 shadowOffset{};

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
