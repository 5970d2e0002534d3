/*
 * Restarts a scale tween on each enable and turns the picture by elapsed time, so its speed does
 * not depend on frame rate.
 */
#include "game/rewards/RewardPop.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TweenManager.h"

void RewardPop::OnEnable() {
    engine::Transform& t = transform();
    // Set before the tween is made, so the growth begins from the small size.
    t.localScale = engine::Vec3::One() * startScale;
    engine().tweens().Scale(t, engine::Vec3::One(), popSeconds).SetEase(engine::Ease::OutBack);
}

void RewardPop::Update() {
    if (spinDegreesPerSecond != 0) transform().localRotation += spinDegreesPerSecond * float(engine().deltaTime());
}
