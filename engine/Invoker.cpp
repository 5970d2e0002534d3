/*
 * Keeps a list of named functions with owners and runs them once their delay has been counted down
 * by Advance. Entries are matched by owner id and name, so two calls under one name are both
 * cancelled together. Cancelling only marks an entry; Advance erases the marked ones after its
 * loop, so indices hold while functions run.
 */
#include "engine/Invoker.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

void Invoker::Invoke(GameObject& owner, const std::string& name, double delaySeconds, std::function<void()> fn) {
    calls_.push_back({owner.id(), name, delaySeconds, tick_, std::move(fn)});
}

void Invoker::Cancel(GameObject& owner, const std::string& name) {
    for (auto& c : calls_)
        if (c.ownerId == owner.id() && c.name == name) c.cancelled = true;
}

void Invoker::CancelAllFor(std::uint64_t ownerId) {
    for (auto& c : calls_)
        if (c.ownerId == ownerId) c.cancelled = true;
}

bool Invoker::IsInvoking(GameObject& owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.ownerId == owner.id() && c.name == name;
    });
}

void Invoker::Advance(std::uint64_t tick, double dt) {
    tick_ = tick;
    // A call may schedule or cancel others, so work on indices and copy the function out
    // before running it (push_back can move the vector).
    size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        // A call made during tick 5 carries startTick 5, so its delay starts counting at tick 6.
        if (calls_[i].cancelled || calls_[i].startTick >= tick) continue;
        calls_[i].remaining -= dt;
        // The tolerance absorbs rounding from repeated subtraction, which could otherwise delay a
        // call by a tick.
        if (calls_[i].remaining > 1e-6) continue;
        // Marked before running, so IsInvoking is already false inside fn.
        calls_[i].cancelled = true;
        std::function<void()> fn = std::move(calls_[i].fn);
        if (fn) fn();
    }
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.cancelled; }),
                 calls_.end());
}

}  // namespace engine
