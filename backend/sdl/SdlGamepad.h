#pragma once
#include <map>

#include "engine/Input.h"

union SDL_Event;
struct _SDL_GameController;

namespace backend {

class SdlInput;

// Gamepads through SDL's game controller API, plugged in and out while the game runs.
// A is PadA (throw, press), B is PadB (back), Start is PadStart (pause); the d-pad and
// the left stick arrive as the arrow keys, the stick repeating while held over.
class SdlGamepad {
public:
    // Stick travel (of 32767) that counts as a push, and where it lets go again.
    static constexpr int kStickPushed = 16000;
    static constexpr int kStickReleased = 10000;
    static constexpr double kRepeatDelaySeconds = 0.4;
    static constexpr double kRepeatSeconds = 0.15;

    SdlGamepad() = default;
    ~SdlGamepad();
    SdlGamepad(const SdlGamepad&) = delete;
    SdlGamepad& operator=(const SdlGamepad&) = delete;

    // Controller events (device added or removed, buttons, axes); others are ignored.
    void HandleEvent(const SDL_Event& event, SdlInput& input);
    // Once per tick: a stick held over one side repeats its arrow.
    void Repeat(SdlInput& input, double seconds);
    int Connected() const { return int(open_.size()); }

    static engine::Key KeyForButton(int sdlButton);

private:
    void Axis(int axis, int value, SdlInput& input);

    std::map<int, _SDL_GameController*> open_;  // by joystick instance id
    engine::Key stickKey_ = engine::Key::Unknown;
    int stickX_ = 0;
    int stickY_ = 0;
    double heldSeconds_ = 0;
    double nextRepeat_ = 0;
};

}  // namespace backend
