/*
 * Passes the game controller's calls on to the screens, keeping no state of its own. Most go
 * through UI::ins to the HUD, the end screen, the chest or the shop; the experience popup is
 * reached through PopupUI::ins. The sequences that the HUD starts are returned, so the caller can
 * follow them.
 */
#include "game/screens/PlayScreens.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/data/MenuPopup.h"
#include "game/data/MenuUI.h"
#include "game/rewards/ChallengeWin.h"
#include "game/rewards/UIChest.h"
#include "game/screens/ExpPopup.h"
#include "game/screens/PopupUI.h"
#include "game/screens/UI.h"
#include "game/screens/UIEndGame.h"
#include "game/screens/UIGamePlay.h"
#include "game/shop/UIShop.h"

// NOTE: the HUD, the end screen and the chest are part of every built scene; a run never
// starts without them, so these reach them without checks.

void PlayScreens::ShowGamePlayScreen() { UI::ins->ChangeUI(MenuUI::GamePlay); }

void PlayScreens::ShowGamePlay() { UI::ins->gamePlay->ShowGamePlay(); }

void PlayScreens::SpawnCountKnife() { UI::ins->gamePlay->SpawnCountKnife(); }

void PlayScreens::NextIconDot() { UI::ins->gamePlay->NextIconDot(); }

// An index outside the list, or an empty entry, is ignored, so the caller need not know how many
// icons there are.
void PlayScreens::PaintKnifeIcon(int index) {
    auto& icons = UI::ins->gamePlay->listKnifeIcon;
    if (index >= 0 && index < int(icons.size()) && icons[index]) icons[index]->color = engine::Color::Black();
}

void PlayScreens::ShowScore(const std::string& text) {
    if (UI::ins->gamePlay->txtScoreKnife) UI::ins->gamePlay->txtScoreKnife->text = text;
}

void PlayScreens::ShowStageTitle(const std::string& text) { UI::ins->gamePlay->txtStage->text = text; }

// Works through the alpha alone; the object stays active either way.
void PlayScreens::ShowDefeat(bool shown) {
    if (UI::ins->gamePlay->txtDefeat) UI::ins->gamePlay->txtDefeat->alpha = shown ? 1.0f : 0.0f;
}

engine::Sequence PlayScreens::AnimNextBoss(std::function<void()> action) {
    return UI::ins->gamePlay->AnimNextBoss(std::move(action));
}

engine::Sequence PlayScreens::SecondsChange() { return UI::ins->gamePlay->SecondsChange(); }

engine::Sequence PlayScreens::ExtraContinues() { return UI::ins->gamePlay->ExtraContinues(); }

void PlayScreens::ShowRevive() { UI::ins->gamePlay->ChangePopup(MenuPopup::Revive); }

void PlayScreens::ShowChest() { UI::ins->chest->ShowChest(); }

void PlayScreens::ShowEndGame() { UI::ins->endGame->ShowEndGame(); }

// Unlike the HUD, the popup may be absent, and then there is nothing to close.
void PlayScreens::HideExpPopup() {
    ExpPopup* popup = PopupUI::ins ? PopupUI::ins->expPopup : nullptr;
    if (popup) popup->ClosePopup();
}

bool PlayScreens::ChallengeWon() { return ChallengeWin::Run(); }

// Without a shop the count is 0, so a loop up to it never reaches OwnedKnifeId, which does not
// check for one.
int PlayScreens::OwnedKnifeCount() const { return UI::ins->shop ? int(UI::ins->shop->owenKnife.size()) : 0; }

// The index is a place in the owned list, from 0 to OwnedKnifeCount() - 1, and the result is that
// knife's own id.
int PlayScreens::OwnedKnifeId(int index) const { return UI::ins->shop->owenKnife[size_t(index)]->id; }
