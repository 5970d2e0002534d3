#pragma once
#include "engine/Math.h"
#include "engine/Tween.h"
#include "game/screens/ControlUI.h"

namespace engine {
class GameObject;
class RectTransform;
class Slider;
class UIText;
}  // namespace engine

// The revive offer over the gameplay screen: a seven-second countdown during which a
// rewarded video continues the run; declining or running out ends it.
//
// Each opening is answered once: by a watched video, or by a decline (the button or the
// countdown running out). The countdown stands still while the video it asked for is
// out, so it cannot run out under the video, and a video that is closed early or fails
// continues nothing: the offer stays open and its countdown goes on. The popup lives
// inside the gameplay screen and hides with it when the run ends.
class Revive : public ControlUI {
public:
    float timeRevive = 7;
    engine::Slider* _sliderTime = nullptr;
    engine::RectTransform* knife = nullptr;
    engine::Vec2 posBegin{};
    engine::Vec2 posEnd{};
    engine::UIText* txtScoreKnife = nullptr;
    engine::GameObject* btnNoThanks = nullptr;
    engine::Tween t;

    void Show(bool value) override;
    void Update() override;
    void Continue();
    void Nothanks();
    void ActiveNoThank();

private:
    engine::Tween CloseBar();
    bool answered_ = false;         // this opening was continued or declined
    bool waitingForVideo_ = false;  // Continue asked for a video that has not answered
};
