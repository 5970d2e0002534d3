#pragma once
#include <functional>
#include <vector>

#include "engine/Sequence.h"
#include "engine/Template.h"
#include "game/screens/ControlUI.h"
#include "game/data/MenuPopup.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class UIImage;
class UIText;
}  // namespace engine

class Revive;
class PopupWinChallenge;
class PopupUnlockKnife;

// The in-game overlay: stage caption, score, the column of knives still to throw, the
// five stage dots, the rescue and boss banners, and the popups over the game.
class UIGamePlay : public ControlUI {
public:
    engine::CanvasGroup* txtNextBoss = nullptr;
    engine::Template knifeIcon;
    engine::CanvasGroup* txtDefeat = nullptr;
    engine::CanvasGroup* txtNextStage = nullptr;
    std::vector<engine::UIImage*> listKnifeIcon;
    engine::UIText* txtStage = nullptr;
    engine::UIText* txtApple = nullptr;
    engine::UIText* txtScoreKnife = nullptr;
    engine::GameObject* secondChange = nullptr;
    engine::GameObject* extraContinue = nullptr;
    std::vector<engine::RectTransform*> iconDot;
    engine::RectTransform* imageKiem = nullptr;
    engine::RectTransform* imageBossFight = nullptr;
    engine::RectTransform* groupKnife = nullptr;
    Revive* uiRevive = nullptr;
    PopupWinChallenge* challenge = nullptr;
    PopupUnlockKnife* unlockKnife = nullptr;
    int stage = 0;

    // Scene values, canvas units: the gap between knife icons in the column, and the
    // column's width and the room it leaves above and below them.
    float knifeIconSpacing = 44.0f;
    float columnWidth = 40.0f;
    float columnPadding = 16.0f;
    float columnMaxHeight = 400.0f;  // the room the column has; more icons close up

    void Show(bool value) override;
    void ShowGamePlay();
    void ChangePopup(MenuPopup menuPopup);
    void ActiveIconDot(int id);
    void NextIconDot();
    void SpawnCountKnife();
    void CheckHand();

    engine::Sequence SecondsChange();
    engine::Sequence ExtraContinues();
    engine::Sequence AnimNextBoss(std::function<void()> action);
    engine::Sequence AnimNextStage(std::function<void()> action);

private:
    void LayoutKnifeIcons();
};
