#include "game/play/ControlApple.h"

#include <algorithm>

#include "engine/CircleCollider2D.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SkeletonAnimation.h"
#include "game/play/ControlGame.h"
#include "game/play/PoolApple.h"

void ControlApple::OnEnable() {
    // A reused apple comes back whole: shadow on, collider on, fully opaque.
    if (shadow) shadow->gameObject().SetActive(true);
    if (appleCollider) appleCollider->SetEnabled(true);
    if (appleAnimation) appleAnimation->SetColor(engine::Color::White());
}

void ControlApple::Update() {
    if (!shadow) return;
    shadow->Follow(transform(), shadowOffset);
}

engine::Sequence ControlApple::CutApple() {
    // NOTE: this runs on the knife that cut the apple, so it must not rely on the apple's
    // own object staying active.
    if (PoolApple::pool) transform().SetParent(&PoolApple::pool->owner().transform, true);
    if (shadow) shadow->gameObject().SetActive(false);
    if (ControlGame::ins) {
        auto& list = ControlGame::ins->listApple;
        // Out of the list, a cut apple is no longer thrown by the stage's fly-off.
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    if (appleAnimation) {
        appleAnimation->ClearTracks();
        appleAnimation->SetAnimation(1, engine().random().Range(0, 1) == 0 ? "break1" : "break2", false);
    }
    if (appleCollider) appleCollider->SetEnabled(false);
    engine::GameObject* self = &gameObject();
    co_await engine::WaitSeconds(breakSeconds);
    if (PoolApple::pool) PoolApple::pool->Despawn(self);
}

engine::Sequence ControlApple::DoColor(float time) {
    if (shadow) shadow->gameObject().SetActive(false);
    float t = 1.0f;
    while (true) {
        // With time 0.5 and a frame of 0.1 seconds, alpha drops by 0.2 a step; time must be above
        // zero.
        t = std::max(0.0f, t - float(engine().deltaTime()) / time);
        if (appleAnimation) appleAnimation->SetColor({1, 1, 1, t});
        if (t <= 0.0f) break;
        co_await engine::NextFrame();
    }
}
