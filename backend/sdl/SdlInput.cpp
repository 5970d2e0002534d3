/*
 * Gathers pointer and key events into a queue of input frames, from which the host takes one per
 * tick. Events join the newest queued frame, except that a press starts another when that frame
 * already holds a press or release. The held flag and last position are kept outside the queue, so
 * a tick without pointer events still reports where the pointer is and whether it is down.
 */
#include "backend/sdl/SdlInput.h"

#include <SDL.h>

namespace backend {

engine::InputFrame& SdlInput::Back() {
    if (frames_.empty()) frames_.emplace_back();
    return frames_.back();
}

void SdlInput::AddPress(engine::Vec2 canvasPoint) {
    // Press, release, press between two ticks gives two frames: the first holds the whole click,
    // the second the new press. Merged, the two presses would count as one.
    if (!frames_.empty() && (frames_.back().pointerPressed || frames_.back().pointerReleased)) {
        // A full queue drops the press before the held flag changes, so after a finished click the
        // dropped press's release is ignored too.
        if (frames_.size() >= kMaxPendingFrames) return;
        frames_.emplace_back();
    }
    engine::InputFrame& f = Back();
    f.pointerPressed = true;
    f.pointerHeld = true;
    f.pointerCanvas = canvasPoint;
    held_ = true;
    position_ = canvasPoint;
}

void SdlInput::AddMove(engine::Vec2 canvasPoint) {
    engine::InputFrame& f = Back();
    f.pointerMoved = true;
    f.pointerCanvas = canvasPoint;
    // Tells a drag from a hover.
    f.pointerHeld = held_;
    position_ = canvasPoint;
}

void SdlInput::AddRelease(engine::Vec2 canvasPoint) {
    // A release without a recorded press, such as one that began over an advert card, never
    // reaches the game.
    if (!held_) return;
    engine::InputFrame& f = Back();
    f.pointerReleased = true;
    f.pointerHeld = false;
    f.pointerCanvas = canvasPoint;
    held_ = false;
    position_ = canvasPoint;
}

void SdlInput::AddKey(engine::Key key) {
    // Unmapped keys return before Back() can queue an empty frame.
    if (key != engine::Key::Unknown) Back().keysPressed.push_back(key);
}

engine::InputFrame SdlInput::Take() {
    if (frames_.empty()) {
        engine::InputFrame idle;
        idle.pointerHeld = held_;
        idle.pointerCanvas = position_;
        return idle;
    }
    engine::InputFrame f = std::move(frames_.front());
    frames_.pop_front();
    // A press queued behind a release still reports the pointer as it is now.
    if (!f.pointerPressed && !f.pointerReleased && !f.pointerMoved) {
        // A frame made by keys alone gets its pointer state here, when taken.
        f.pointerHeld = held_;
        f.pointerCanvas = position_;
    }
    return f;
}

engine::Key SdlInput::KeyFromSdl(int sdlKeycode, bool shift) {
    using engine::Key;
    switch (sdlKeycode) {
        case SDLK_a: return Key::A;
        case SDLK_s: return Key::S;
        case SDLK_h: return Key::H;
        case SDLK_k: return Key::K;
        case SDLK_j: return Key::J;
        case SDLK_e: return Key::E;
        case SDLK_m: return Key::M;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_F11: return Key::F11;
        case SDLK_F12: return Key::F12;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_TAB: return shift ? Key::BackTab : Key::Tab;
        default: break;
    }
    // The other letters and the digits, which a player may give an action.
    static constexpr Key kLetters[26] = {Key::A, Key::B, Key::C, Key::D, Key::E, Key::F, Key::G, Key::H, Key::I,
                                         Key::J, Key::K, Key::L, Key::M, Key::N, Key::O, Key::P, Key::Q, Key::R,
                                         Key::S, Key::T, Key::U, Key::V, Key::W, Key::X, Key::Y, Key::Z};
    static constexpr Key kDigits[10] = {Key::Num0, Key::Num1, Key::Num2, Key::Num3, Key::Num4,
                                        Key::Num5, Key::Num6, Key::Num7, Key::Num8, Key::Num9};
    // SDL's letter keycodes are consecutive, so SDLK_d gives index 3, Key::D.
    if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z) return kLetters[sdlKeycode - SDLK_a];
    if (sdlKeycode >= SDLK_0 && sdlKeycode <= SDLK_9) return kDigits[sdlKeycode - SDLK_0];
    return Key::Unknown;
}

}  // namespace backend
