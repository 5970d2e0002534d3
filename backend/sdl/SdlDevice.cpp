/*
 * Turns a vibration request into gamepad rumble and a link into a browser page. Each vibration
 * rescans the pads before rumbling them, unless the controller subsystem failed to start. The open
 * handles stay in pads_ between calls until the destructor closes them. Links share none of this
 * state and pass the address check before anything opens.
 */
#include "backend/sdl/SdlDevice.h"

#include <algorithm>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/Log.h"
#include "engine/WebUrl.h"

namespace backend {
namespace {

// A knock, not a buzz: long enough to feel through a pad, short enough to be over before
// the end-of-run sequence starts.
constexpr Uint32 kRumbleMilliseconds = 180;
// Strengths run from 0 to 0xFFFF, so 0xA000 is 62.5% and 0xD000 about 81%.
constexpr Uint16 kRumbleLowStrength = 0xA000;
constexpr Uint16 kRumbleHighStrength = 0xD000;

}  // namespace

SdlDevice::~SdlDevice() {
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
    // padsStarted_ is also set when the start failed, so both flags are needed to quit only a
    // subsystem that did start.
    if (padsStarted_ && !padsUnavailable_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlDevice::RefreshPads() {
    // A closed handle leaves the list at once, so neither a rumble nor the destructor touches it
    // again.
    std::erase_if(pads_, [](SDL_GameController* pad) {
        if (SDL_GameControllerGetAttached(pad)) return false;
        SDL_GameControllerClose(pad);
        return true;
    });
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        // The index i can shift as pads come and go; the instance id stays with one connection, so
        // it tells whether a pad is already held.
        SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
        bool open = std::any_of(pads_.begin(), pads_.end(), [id](SDL_GameController* pad) {
            return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id;
        });
        if (open) continue;
        if (SDL_GameController* pad = SDL_GameControllerOpen(i)) pads_.push_back(pad);
    }
}

void SdlDevice::Vibrate() {
    if (!padsStarted_) {
        // Set before the attempt, so a failure is logged once and not retried.
        padsStarted_ = true;
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            padsUnavailable_ = true;
            engine::Log::Info(std::string("vibration: no gamepad support (") + SDL_GetError() + ")");
        }
    }
    if (padsUnavailable_) return;
    RefreshPads();
    for (SDL_GameController* pad : pads_)
        if (SDL_GameControllerHasRumble(pad))
            SDL_GameControllerRumble(pad, kRumbleLowStrength, kRumbleHighStrength, kRumbleMilliseconds);
}

bool SdlDevice::IsWebUrl(const std::string& url) { return engine::WebUrl::IsWeb(url); }

void SdlDevice::OpenURL(const std::string& url) {
    if (!IsWebUrl(url)) {
        engine::Log::Warning("open URL refused (only http:// and https:// pages open): \"" + url + "\"");
        return;
    }
#ifdef __EMSCRIPTEN__
    // A page of its own beside the game's, which keeps playing; it learns nothing of the
    // game's page (noopener).
    // clang-format off
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
    // clang-format on
    engine::Log::Info("opened " + url + " in a new tab");
    return;
#endif
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::Log::Warning("cannot open " + url + ": " + SDL_GetError());
        return;
    }
    engine::Log::Info("opened " + url + " in the browser");
}

}  // namespace backend
