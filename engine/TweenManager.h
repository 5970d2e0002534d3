#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {

class CanvasGroup;
class GameObject;
class RectTransform;
class Transform;

// Runs every tween of the scene (tick phase 6). Start values are taken when the tween
// is created; a tween lives until it completes, is killed, or its target is destroyed.
class TweenManager {
public:
    // A tween of anything: apply receives the eased progress 0..1 every tick.
    Tween Add(GameObject* target, float duration, std::function<void(float)> apply);
    Tween Float(GameObject* target, float from, float to, float duration, std::function<void(float)> set);

    Tween Move(Transform& t, Vec3 worldTarget, float duration);
    Tween MoveY(Transform& t, float worldY, float duration);
    Tween LocalMove(Transform& t, Vec3 localTarget, float duration);
    Tween Scale(Transform& t, Vec3 localScale, float duration);
    // Turns to the world z angle by the shortest way round.
    Tween Rotate(Transform& t, float worldDeg, float duration);

    // UI: anchored position of a rectangle, alpha of a fading group.
    Tween MoveAnchored(RectTransform& rt, Vec2 anchored, float duration);
    Tween Fade(CanvasGroup& group, float alpha, float duration);

    void Advance(double deltaSeconds);
    void KillFor(std::uint64_t targetId);
    size_t Active() const;
    void Clear();

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
