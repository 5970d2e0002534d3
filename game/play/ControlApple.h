#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sequence.h"

namespace engine {
class CircleCollider2D;
class SkeletonAnimation;
class Transform;
}  // namespace engine

// An apple on the target's rim: cut by any knife that touches it (the knife pays), or
// thrown off and faded out with the stage's fly-off.
class ControlApple : public engine::Component {
public:
    engine::Transform* shadow = nullptr;
    engine::Vec3 shadowOffset{};
    engine::CircleCollider2D* appleCollider = nullptr;
    engine::SkeletonAnimation* appleAnimation = nullptr;

    // Seconds the break animation shows before the apple goes back to its pool.
    float breakSeconds = 0.667f;

    void OnEnable() override;
    void Update() override;

    engine::Sequence DoColor(float time);
    engine::Sequence CutApple();
};
