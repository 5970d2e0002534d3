#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// One listener's hold on a Signal: the listener stays connected while it keeps this, and
// is let go when it is destroyed or Disconnect is called. Outliving the signal is safe.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> detach) : detach_(std::move(detach)) {}
    Connection(Connection&& other) noexcept : detach_(std::exchange(other.detach_, nullptr)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            detach_ = std::exchange(other.detach_, nullptr);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (detach_) std::exchange(detach_, nullptr)();
    }
    bool Connected() const { return bool(detach_); }

private:
    std::function<void()> detach_;
};

// A typed event a lower layer raises and a higher one listens to: the emitter never knows
// who listens. Listeners run in the order they connected, on the emitter's call, so what
// they change is seen within the same tick.
// NOTE: a listener may disconnect itself (or another) while the signal runs; one that
// connects while the signal runs is first called on the next Emit.
template <typename... Args>
class Signal {
public:
    [[nodiscard]] Connection Connect(std::function<void(Args...)> listener) {
        const int id = state_->nextId++;
        state_->slots.push_back(std::make_unique<Slot>(Slot{id, std::move(listener), true}));
        std::weak_ptr<State> weak = state_;
        return Connection([weak, id] {
            if (auto state = weak.lock()) state->Remove(id);
        });
    }

    void Emit(Args... args) const {
        // Held for the call: a listener may even destroy the signal.
        const std::shared_ptr<State> state = state_;
        const size_t count = state->slots.size();
        ++state->emitting;
        for (size_t i = 0; i < count && i < state->slots.size(); ++i)
            if (Slot& slot = *state->slots[i]; slot.live) slot.listener(args...);
        if (--state->emitting == 0) state->Compact();
    }

    bool HasListeners() const {
        for (const auto& slot : state_->slots)
            if (slot->live) return true;
        return false;
    }

private:
    struct Slot {
        int id;
        std::function<void(Args...)> listener;
        bool live;
    };
    // NOTE: slots sit behind pointers and a listener let go during an emit stays until the
    // emit ends: the listener running now may be the one let go, or may connect another.
    struct State {
        std::vector<std::unique_ptr<Slot>> slots;
        int nextId = 0;
        int emitting = 0;
        void Remove(int id) {
            for (auto& slot : slots)
                if (slot->id == id) slot->live = false;
            if (emitting == 0) Compact();
        }
        void Compact() {
            std::erase_if(slots, [](const std::unique_ptr<Slot>& slot) { return !slot->live; });
        }
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
