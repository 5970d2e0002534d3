#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Ease.h"
#include "engine/Sequence.h"

namespace engine {

// The live state of one tween; shared by the manager and every handle.
struct TweenState {
    std::uint64_t targetId = 0;  // destroying this object kills the tween (0: none)
    float duration = 0;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    std::function<void(float)> apply;  // receives eased progress 0..1
    std::function<void()> onComplete;
    bool completed = false;
    bool killed = false;
    bool IsDone() const { return completed || killed; }
};

// A handle to a running tween. Copyable; an empty handle does nothing.
// Inside a Sequence, `co_await tween;` waits until it completes or is killed.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween& OnComplete(std::function<void()> fn);
    Tween& SetEase(Ease ease);
    // Stops the tween where it is; with complete, jumps to the end and runs the callback.
    void Kill(bool complete = false);
    bool IsActive() const { return state_ && !state_->IsDone(); }
    bool Valid() const { return static_cast<bool>(state_); }
    const std::shared_ptr<TweenState>& state() const { return state_; }

    bool await_ready() const noexcept { return !IsActive(); }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}

private:
    std::shared_ptr<TweenState> state_;
};

}  // namespace engine
