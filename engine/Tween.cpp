/*
 * Edits the shared TweenState on behalf of a handle and parks a suspended sequence on it; time is
 * advanced elsewhere.
 */
#include "engine/Tween.h"

#include "engine/SequenceRunner.h"

namespace engine {

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (state_) state_->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    if (complete) {
        // Passes the end value straight to apply, without easing; completed is set before the
        // callback, so a Kill from inside it returns at once.
        if (state_->apply) state_->apply(1.0f);
        state_->completed = true;
        if (state_->onComplete) state_->onComplete();
    } else {
        state_->killed = true;
    }
}

void Tween::await_suspend(Sequence::Handle h) const noexcept {
    SequenceEntry* e = h.promise().entry;
    if (!e) return;
    e->leaf = h;
    e->wait = WaitKind::Tween;
    e->tween = state_;
    e->waitTick = e->runner->tick();
}

}  // namespace engine
