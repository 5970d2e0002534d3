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

    // Where a key press (Space, Enter) "presses": far below the canvas, outside every
    // widget, so only the throw reacts, never a button.
    static constexpr engine::Vec2 kKeyPressPoint{0.0f, -100000.0f};

    void AddPress(engine::Vec2 canvasPoint);
    void AddKey(engine::Key key);
    void AddPaused() { Back().appPaused = true; }
    void AddResumed() { Back().appResumed = true; }
    void AddQuit() { Back().appQuit = true; }

    // The frame for the next tick (empty when nothing is waiting).
    engine::InputFrame Take();
    bool HasPending() const { return !frames_.empty(); }

    // The engine's key for an SDL key code, Unknown when the game has no use for it.
    static engine::Key KeyFromSdl(int sdlKeycode);

private:
    engine::InputFrame& Back();

    std::deque<engine::InputFrame> frames_;
};

}  // namespace backend
