#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

// PadA, PadB and PadStart are the gamepad's face buttons; its d-pad and stick arrive as the
// arrow keys. BackTab is Shift+Tab.
enum class Key {
    A, S, H, K, J, E, M, Space, Enter, Escape, F11, F12, Left, Right, Up, Down,
    Tab, BackTab, PadA, PadB, PadStart,
    PageUp, PageDown, PadL, PadR,  // page turning: keyboard and the gamepad's shoulder buttons
    // The rest of the letters and the digits, and more gamepad buttons: keys a player may
    // give an action.
    B, C, D, F, G, I, L, N, O, P, Q, R, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    PadX, PadY, PadBack,
    Unknown
};

// Parses "A", "space", "enter", "f12"... (case-insensitive); Unknown when not a key name.
Key KeyFromName(const std::string& name);
const char* KeyName(Key key);

// Everything the backend saw since the previous tick.
struct InputFrame {
    bool pointerPressed = false;      // primary pointer went down (mouse button or touch)
    bool pointerHeld = false;         // it is down at the end of the frame (drags)
    bool pointerReleased = false;     // it came up
    bool pointerMoved = false;        // it moved (a drag, or a mouse hovering)
    Vec2 pointerCanvas{};             // where, in canvas units (720 x 1280, origin centre)
    std::vector<Key> keysPressed;
    bool appPaused = false;           // the app went to the background
    bool appResumed = false;          // the app came back
    bool appQuit = false;
};

// Input state of the current tick (phase 1 copies the frame in).
class Input {
public:
    void BeginTick(const InputFrame& frame) {
        frame_ = frame;
        pressTaken_ = false;
    }
    bool PointerPressed() const { return frame_.pointerPressed; }
    // The press landed on a button (which took it as a click): play that reads presses as
    // throws ignores it.
    bool PressTakenByButton() const { return pressTaken_; }
    void TakePress() { pressTaken_ = true; }
    bool PointerHeld() const { return frame_.pointerHeld; }
    bool PointerReleased() const { return frame_.pointerReleased; }
    Vec2 PointerCanvas() const { return frame_.pointerCanvas; }
    bool KeyPressed(Key key) const;
    const InputFrame& frame() const { return frame_; }

    // A press that is not the pointer's (a throw key with no button to take it): the
    // throw sees it, no button does.
    void SynthesizePress(Vec2 farPoint) {
        frame_.pointerPressed = true;
        frame_.pointerCanvas = farPoint;
    }

private:
    InputFrame frame_;
    bool pressTaken_ = false;
};

}  // namespace engine
