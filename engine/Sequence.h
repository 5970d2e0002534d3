#pragma once
#include "engine/CoroutineSupport.h"
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

struct SequenceEntry;

// A timed sequence: a C++20 coroutine that waits in game time.
//
//   Sequence EndGame() {
//       co_await WaitSeconds(0.5);
//       ...
//   }
//   engine.sequences().Start(owner, EndGame());
//
// A sequence runs synchronously until its first wait as soon as it is started. It stops
// when its owner object is deactivated or destroyed, and by nothing else. A sequence may
// co_await another Sequence, which then runs as part of it.
class Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        SequenceEntry* entry = nullptr;
        std::coroutine_handle<> continuation;
        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Sequence() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // Awaiting a child sequence runs it inside the caller.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// What a suspended sequence is waiting for.
enum class WaitKind { None, Frame, Seconds, Tween };

struct TweenState;

class SequenceRunner;

struct SequenceEntry {
    SequenceRunner* runner = nullptr;
    std::uint64_t ownerId = 0;
    Sequence root;
    std::coroutine_handle<> leaf;   // the coroutine to resume
    WaitKind wait = WaitKind::None;
    double remaining = 0;           // for Seconds
    std::uint64_t waitTick = 0;     // tick on which the wait began
    std::shared_ptr<TweenState> tween;
    bool running = false;
    bool cancelled = false;
    bool finished = false;
};

// Awaitables. They only work inside a Sequence.
struct WaitSeconds {
    double seconds;
    explicit WaitSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
