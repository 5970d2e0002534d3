#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace engine {

class Button;

// Keeps a layer that comes up under a busy finger from taking presses meant for what was
// there before: for `seconds` after its object is switched on, no button inside it
// clicks (pointer, keys, pad, taps by name) and the keyboard focus starts on none of
// them. Put it on the root of a popup or screen that can open during or right after play.
class InputGuard : public Component {
public:
    static constexpr double kDefaultSeconds = 0.5;
    double seconds = kDefaultSeconds;  // scene value

    void OnEnable() override;
    // True while the guard holds (the layer is on and not yet `seconds` old).
    bool Holding() const;
    // Starts the guard afresh, for a layer shown again while it stayed on.
    void Restart();

    // The guard holding the button, if any: the nearest one on its object or above it.
    static const InputGuard* Guarding(const Button& button);

private:
    std::uint64_t enabledTick_ = 0;
};

}  // namespace engine
