#pragma once
#include <cstddef>
#include <deque>

#include "engine/Input.h"

namespace backend {

// The window's input between ticks, as the frames the next ticks will see. A tick sees
// one press at most, so a second press before the next tick waits for the tick after
// it instead of being lost (two quick taps on a slow frame are two throws).
class SdlInput {
public:
    // Presses beyond this many ticks ahead are dropped: a stalled game does not replay
    // a burst of old taps when it wakes.
    static constexpr size_t kMaxPendingFrames = 8;

    void AddPress(engine::Vec2 canvasPoint);
    // The pointer moved (held for a drag, or hovering) or came up, at a canvas point.
    void AddMove(engine::Vec2 canvasPoint);
    void AddRelease(engine::Vec2 canvasPoint);
    void AddKey(engine::Key key);
    void AddPaused() { Back().appPaused = true; }
    void AddResumed() { Back().appResumed = true; }
    void AddQuit() { Back().appQuit = true; }

    // The frame for the next tick (empty when nothing is waiting, but for the pointer's
    // held state and position, which carry over).
    engine::InputFrame Take();
    bool HasPending() const { return !frames_.empty(); }

    // The engine's key for an SDL key code, Unknown when the game has no use for it;
    // shift turns Tab into Shift+Tab.
    static engine::Key KeyFromSdl(int sdlKeycode, bool shift = false);

private:
    engine::InputFrame& Back();

    std::deque<engine::InputFrame> frames_;
    bool held_ = false;
    engine::Vec2 position_{};
};

}  // namespace backend
