#pragma once
#include "game/screens/ControlUI.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class UIImage;
class UIText;
}  // namespace engine

// The popup over a won rung: the challenge's name and picture, the rung completed, and
// the ways on: the next rung (not after the last one) or home.
class PopupWinChallenge : public ControlUI {
public:
    engine::UIText* txtTitle = nullptr;
    engine::UIText* txtComplete = nullptr;
    engine::UIImage* imageChallenge = nullptr;
    engine::RectTransform* bg = nullptr;  // the popup body, scaled in and out
    engine::Button* btnNext = nullptr;
    engine::CanvasGroup* nextLook = nullptr;  // dims the next button while it cannot be pressed

    // Scene values, seconds.
    float showSeconds = 0.2f;
    float hideSeconds = 0.2f;

    void Show(bool value) override;
    // Allows or refuses the next rung, and dims the button when refused.
    void SetNextEnabled(bool enabled);
    void NextChallenge();
    void Home();

private:
    // A way out was taken; the body is scaling away and further presses do nothing.
    bool leaving_ = false;
};
