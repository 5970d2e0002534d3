/*
 * Keeps the list of running tweens and steps them. The typed creators read the start value at the
 * call, wrap it with the end value in a setter lambda and hand that to Add, which ties the tween
 * to its target's id. Advance feeds eased progress to the setters, then drops finished tweens. The
 * lambdas hold raw pointers, so KillFor has to run for a destroyed target before the next Advance.
 */
#include "engine/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"

namespace engine {

Tween TweenManager::Add(GameObject* target, float duration, std::function<void(float)> apply) {
    auto state = std::make_shared<TweenState>();
    // Id 0 marks a tween without an owner: it does not end with any object.
    state->targetId = target ? target->id() : 0;
    state->duration = duration;
    state->apply = std::move(apply);
    tweens_.push_back(state);
    return Tween(state);
}

Tween TweenManager::Float(GameObject* target, float from, float to, float duration,
                          std::function<void(float)> set) {
    return Add(target, duration, [from, to, set = std::move(set)](float p) { set(Lerp(from, to, p)); });
}

Tween TweenManager::Move(Transform& t, Vec3 to, float duration) {
    Vec3 from = t.position();
    Transform* tr = &t;
    return Add(&t.gameObject(), duration, [tr, from, to](float p) {
        tr->SetPosition({Lerp(from.x, to.x, p), Lerp(from.y, to.y, p), Lerp(from.z, to.z, p)});
    });
}

Tween TweenManager::MoveY(Transform& t, float toY, float duration) {
    float fromY = t.position().y;
    Transform* tr = &t;
    return Add(&t.gameObject(), duration, [tr, fromY, toY](float p) {
        // Reads the position anew each tick and replaces only y, so something else may move x and
        // z meanwhile.
        Vec3 pos = tr->position();
        pos.y = Lerp(fromY, toY, p);
        tr->SetPosition(pos);
    });
}

Tween TweenManager::LocalMove(Transform& t, Vec3 to, float duration) {
    Vec3 from = t.localPosition;
    Transform* tr = &t;
    return Add(&t.gameObject(), duration, [tr, from, to](float p) {
        tr->localPosition = {Lerp(from.x, to.x, p), Lerp(from.y, to.y, p), Lerp(from.z, to.z, p)};
    });
}

Tween TweenManager::Scale(Transform& t, Vec3 to, float duration) {
    Vec3 from = t.localScale;
    Transform* tr = &t;
    return Add(&t.gameObject(), duration, [tr, from, to](float p) {
        tr->localScale = {Lerp(from.x, to.x, p), Lerp(from.y, to.y, p), Lerp(from.z, to.z, p)};
    });
}

Tween TweenManager::Rotate(Transform& t, float toDeg, float duration) {
    float from = t.rotation();
    // The remainder lies between -360 and 360; the next two lines fold it into -180..180. From 350
    // to 10 gives -340, which becomes +20, so the last tick sets 370 rather than turning back.
    float delta = std::fmod(toDeg - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    Transform* tr = &t;
    return Add(&t.gameObject(), duration, [tr, from, delta](float p) { tr->SetRotation(from + delta * p); });
}

Tween TweenManager::MoveAnchored(RectTransform& rt, Vec2 to, float duration) {
    Vec2 from = rt.anchoredPosition;
    RectTransform* r = &rt;
    return Add(&rt.gameObject(), duration, [r, from, to](float p) {
        r->anchoredPosition = {Lerp(from.x, to.x, p), Lerp(from.y, to.y, p)};
    });
}

Tween TweenManager::Fade(CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* g = &group;
    return Float(&group.gameObject(), group.alpha, alpha, duration, [g](float a) { g->alpha = a; });
}

void TweenManager::Advance(double dt) {
    // Callbacks may add tweens; those start advancing on the next tick.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, not a reference: a callback that adds a tween may reallocate the vector.
        std::shared_ptr<TweenState> s = tweens_[i];
        if (s->IsDone()) continue;
        s->elapsed += dt;
        // A duration of zero or less finishes on the first tick; an overshoot is cut to 1.
        float linear = s->duration <= 0 ? 1.0f : float(std::min(1.0, s->elapsed / s->duration));
        if (s->apply) s->apply(ApplyEase(s->ease, linear));
        // IsDone is asked again because apply may have killed this tween, and then onComplete must
        // not run.
        if (linear >= 1.0f && !s->IsDone()) {
            s->completed = true;
            if (s->onComplete) s->onComplete();
        }
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const std::shared_ptr<TweenState>& s) { return s->IsDone(); }),
                  tweens_.end());
}

void TweenManager::KillFor(std::uint64_t targetId) {
    // Only marks the states and leaves the vector alone, so a callback may call this during
    // Advance.
    for (auto& s : tweens_)
        if (s->targetId == targetId) s->killed = true;
}

size_t TweenManager::Active() const {
    return std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return !s->IsDone(); });
}

void TweenManager::Clear() {
    // Handles still share these states; the mark makes them inactive once the list lets go.
    for (auto& s : tweens_) s->killed = true;
    tweens_.clear();
}

}  // namespace engine
