#pragma once
#include <string>

#include "engine/Device.h"

namespace backend {

// The desktop as the game's device: no vibrator, and web pages open in the desktop's
// browser.
class SdlDevice : public engine::Device {
public:
    void Vibrate() override;
    // Opens only http:// and https:// addresses, through SDL_OpenURL (which starts the
    // desktop's opener directly, never through a shell). Anything else is refused and
    // logged: a URL comes from content, and "file:" or a custom scheme could start
    // programs the player never meant to run.
    void OpenURL(const std::string& url) override;

    // True for an address this device agrees to open.
    static bool IsWebUrl(const std::string& url);
};

}  // namespace backend
