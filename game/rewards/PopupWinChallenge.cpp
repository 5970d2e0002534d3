#include "game/rewards/PopupWinChallenge.h"

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "game/play/ControlGame.h"
#include "game/screens/UI.h"
#include "game/screens/UIGamePlay.h"

namespace {
constexpr float kDimmedAlpha = 0.45f;
}

void PopupWinChallenge::Show(bool value) {
    ControlUI::Show(value);
    if (!value) return;
    leaving_ = false;
    SetNextEnabled(!btnNext || btnNext->interactable);
    if (!bg) return;
    bg->transform().localScale = {0, 0, 0};
    engine().tweens().Scale(bg->transform(), engine::Vec3::One(), showSeconds);
}

void PopupWinChallenge::SetNextEnabled(bool enabled) {
    if (btnNext) btnNext->interactable = enabled;
    if (nextLook) nextLook->alpha = enabled ? 1.0f : kDimmedAlpha;
}

void PopupWinChallenge::NextChallenge() {
    if (leaving_ || (btnNext && !btnNext->interactable)) return;
    leaving_ = true;
    ControlGame::ins->stageChallenge = 0;
    auto next = [this] {
        UI::ins->gamePlay->NextIconDot();
        ControlGame::ins->NextStage();
        Show(false);
    };
    if (!bg) return next();
    engine().tweens().Scale(bg->transform(), {0, 0, 0}, hideSeconds).OnComplete(next);
}

void PopupWinChallenge::Home() {
    if (leaving_) return;
    leaving_ = true;
    auto home = [] { UI::ins->ChangeUI(MenuUI::Home); };
    if (!bg) return home();
    engine().tweens().Scale(bg->transform(), {0, 0, 0}, hideSeconds).OnComplete(home);
}
