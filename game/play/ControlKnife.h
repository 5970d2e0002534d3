#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

class ControlGame;

// Every knife of the play field: the ready knife, knives in flight, knives stuck in the
// target and the pre-stuck knives of a stage. Launches on a press, keeps its shadow
// under it and decides what a contact means.
class ControlKnife : public engine::Component {
public:
    engine::SpriteRenderer* spriteKnife = nullptr;
    engine::Transform* shadow = nullptr;
    engine::Vec3 shadowOffset{};
    engine::Rigidbody2D* r2D = nullptr;
    float angularVelocity = 0;  // degrees per second, given to a failed throw
    float speed = 0;            // launch speed, world units per second, straight up
    float speedDown = 0;        // fall speed of a failed throw
    bool isPlugin = false;
    ControlGame* ctrlGame = nullptr;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // The blade's and its shadow's opacity.
    // NOTE: a pooled knife keeps its tweens across a despawn; a spawner kills them first,
    // or a fade begun in the last run would go on dimming the knife in this one.
    void SetAlpha(float alpha);

private:
    void CutApple(engine::Collider2D& apple);
    void FailThrow(engine::Collider2D& hitZone);
    void Land(engine::Collider2D& targetCollider);
};
