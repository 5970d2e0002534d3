#pragma once
#include <string>

namespace engine {

// What the game asks of the phone it runs on.
class Device {
public:
    virtual ~Device() = default;
    // One short buzz. The caller checks the player's vibration setting first.
    virtual void Vibrate() = 0;
    // Opens a web page outside the game (store page, social page).
    virtual void OpenURL(const std::string& url) = 0;
};

}  // namespace engine
