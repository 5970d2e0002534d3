#pragma once
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/Device.h"

namespace backend {

// The desktop as the game's device: a vibration is a short rumble of every connected
// gamepad that can rumble, and web pages open in the desktop's browser.
class SdlDevice : public engine::Device {
public:
    SdlDevice() = default;
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    // With no rumble-capable pad this does nothing and logs nothing: it runs on every
    // failed throw.
    void Vibrate() override;
    // Opens only http:// and https:// addresses, through SDL_OpenURL (which starts the
    // desktop's opener directly, never through a shell). Anything else is refused and
    // logged: a URL comes from content, and "file:" or a custom scheme could start
    // programs the player never meant to run.
    void OpenURL(const std::string& url) override;

    // True for an address this device agrees to open.
    static bool IsWebUrl(const std::string& url);

private:
    // Opens pads plugged in since the last call and closes the ones pulled out.
    void RefreshPads();

    // The game controller subsystem starts on the first vibration, so a game that never
    // vibrates never pays for probing input devices at start-up.
    bool padsStarted_ = false;
    bool padsUnavailable_ = false;
    std::vector<SDL_GameController*> pads_;
};

}  // namespace backend
