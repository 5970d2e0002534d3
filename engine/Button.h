#pragma once
#include <functional>

#include "engine/Component.h"

namespace engine {

// A clickable rectangle. A press on the topmost interactable button under the pointer
// calls onClick during the input phase of the tick.
class Button : public Component {
public:
    bool interactable = true;
    std::function<void()> onClick;

    void Click() {
        if (interactable && onClick) onClick();
    }
};

}  // namespace engine
