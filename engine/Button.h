#pragma once
#include <cstdint>
#include <functional>

#include "engine/Component.h"

namespace engine {

// A clickable rectangle. A press on the topmost interactable button under the pointer
// calls onClick during the input phase of the tick; the focus navigator presses the
// focused one the same way.
class Button : public Component {
public:
    bool interactable = true;
    // The button the keyboard focus lands on first when its layer comes up (a screen's
    // main action); otherwise the first in reading order.
    bool defaultFocus = false;
    // Drawn as a disc: the focus ring is a circle round it. A square tile keeps the
    // rounded-corner ring.
    bool round = false;
    std::function<void()> onClick;

    void Click();
    // The tick of the last click (0: never), for the pressed look.
    std::uint64_t lastClickTick() const { return lastClickTick_; }

private:
    std::uint64_t lastClickTick_ = 0;
};

}  // namespace engine
