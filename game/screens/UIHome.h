#pragma once
#include <string>

#include "game/screens/ControlUI.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine

// STAND-IN until the home screen is built: the best score and stage, the equipped knife,
// and a tap anywhere starts a normal run.
class UIHome : public ControlUI {
public:
    engine::UIImage* imageKnife = nullptr;
    engine::UIText* txtBest = nullptr;

    // Seconds between the tap and the run, so the tap that starts a run does not also
    // throw its first knife.
    float startDelaySeconds = 0.15f;

    void Show(bool value) override;
    // Space or Enter plays too, for a player at a keyboard.
    void Update() override;
    void ShowKnife(const std::string& spriteName);
    void PlayGame();
};
