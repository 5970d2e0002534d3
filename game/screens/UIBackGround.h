#pragma once
#include "game/screens/ControlUI.h"

namespace engine {
class UIText;
}

// The layer behind the screens with the apple counter.
class UIBackGround : public ControlUI {
public:
    engine::UIText* txtApple = nullptr;

    void Start() override;
    // Rewrites the apple counter from the player's apples.
    void UpdateApple();
};
