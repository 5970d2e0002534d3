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
};
