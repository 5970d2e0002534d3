/*
 * Turns SDL controller events into engine keys and adds them to the SdlInput passed in. Buttons
 * map straight to a key, while Axis keeps the stick's last position and reduces it to at most one
 * held arrow. Repeat then adds that arrow again as time passes, so it relies on the key and timers
 * Axis leaves behind. One stick state serves all pads together.
 */
#include "backend/sdl/SdlGamepad.h"

#include <SDL.h>

#include <cstdlib>

#include "backend/sdl/SdlInput.h"
#include "engine/Log.h"

namespace backend {

SdlGamepad::~SdlGamepad() {
    // Closing needs SDL's controller subsystem still running, so this object has to go before SDL
    // shuts down.
    for (auto& [id, pad] : open_) SDL_GameControllerClose(pad);
}

// A button with no case here gives Key::Unknown, which HandleEvent passes on to AddKey as it is.
engine::Key SdlGamepad::KeyForButton(int sdlButton) {
    using engine::Key;
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A: return Key::PadA;
        case SDL_CONTROLLER_BUTTON_B: return Key::PadB;
        case SDL_CONTROLLER_BUTTON_START: return Key::PadStart;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::Right;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Key::PadL;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Key::PadR;
        case SDL_CONTROLLER_BUTTON_X: return Key::PadX;
        case SDL_CONTROLLER_BUTTON_Y: return Key::PadY;
        case SDL_CONTROLLER_BUTTON_BACK: return Key::PadBack;
        default: return Key::Unknown;
    }
}

void SdlGamepad::HandleEvent(const SDL_Event& event, SdlInput& input) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // In this event `which` is a device index; in the removal event below it is the
            // instance id, the key of open_.
            SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which);
            if (!pad) {
                engine::Log::Info(std::string("gamepad: cannot open: ") + SDL_GetError());
                break;
            }
            int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            if (open_.count(id)) {
                // Opening an open pad again only raises SDL's reference count, so this drops the
                // extra reference and the stored pointer stays valid.
                SDL_GameControllerClose(pad);  // the same pad announced twice
                break;
            }
            open_[id] = pad;
            const char* name = SDL_GameControllerName(pad);
            engine::Log::Info(std::string("gamepad connected: ") + (name ? name : "unnamed"));
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = open_.find(event.cdevice.which);
            if (it == open_.end()) break;
            SDL_GameControllerClose(it->second);
            open_.erase(it);
            // Repeat acts only on stickKey_, so clearing it ends the repeats without waiting for
            // the stick to report its centre.
            stickKey_ = engine::Key::Unknown;
            engine::Log::Info("gamepad disconnected");
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN: input.AddKey(KeyForButton(event.cbutton.button)); break;
        case SDL_CONTROLLERAXISMOTION: Axis(event.caxis.axis, event.caxis.value, input); break;
        default: break;
    }
}

// Each event carries one axis, so both values are remembered and compared. From rest, a travel of
// 12000 gives no key; after a push to 16000 the same 12000 still holds it, and 9999 lets go. On a
// tie the vertical axis wins.
void SdlGamepad::Axis(int axis, int value, SdlInput& input) {
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) stickX_ = value;
    else if (axis == SDL_CONTROLLER_AXIS_LEFTY) stickY_ = value;
    else return;
    // The stronger axis decides, with a gap between push and release so a stick resting
    // near the threshold does not chatter.
    int ax = std::abs(stickX_), ay = std::abs(stickY_);
    int strongest = ax > ay ? ax : ay;
    engine::Key key = engine::Key::Unknown;
    if (strongest >= kStickPushed || (stickKey_ != engine::Key::Unknown && strongest >= kStickReleased)) {
        if (ax > ay) key = stickX_ < 0 ? engine::Key::Left : engine::Key::Right;
        else key = stickY_ < 0 ? engine::Key::Up : engine::Key::Down;  // SDL's y grows downwards
    }
    // Motion within the same direction ends here, so a trembling stick neither adds keys nor
    // restarts the repeat delay.
    if (key == stickKey_) return;
    stickKey_ = key;
    heldSeconds_ = 0;
    nextRepeat_ = kRepeatDelaySeconds;
    if (key != engine::Key::Unknown) input.AddKey(key);
}

// With the stick held, repeats fall due at 0.4 s, 0.55 s, 0.7 s and so on after the push. A call
// adds at most one key: after a single 1 s step the next due time is 0.55 s, so the following
// calls catch up one by one.
void SdlGamepad::Repeat(SdlInput& input, double seconds) {
    if (stickKey_ == engine::Key::Unknown) return;
    heldSeconds_ += seconds;
    if (heldSeconds_ < nextRepeat_) return;
    nextRepeat_ += kRepeatSeconds;
    input.AddKey(stickKey_);
}

}  // namespace backend
