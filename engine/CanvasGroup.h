#pragma once
#include "engine/Component.h"

namespace engine {

// Fades a UI subtree and decides whether it catches clicks.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
