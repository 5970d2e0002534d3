/*
 * Runs the display around a game in progress: the stage dots, the column of knife icons, the
 * popups and the timed banners. Show(true) puts all of it back to the start of a run, while
 * SpawnCountKnife rebuilds the column from the counts ControlGame holds. The banner coroutines
 * wait out their time and then hand control on: SecondsChange restarts play, ExtraContinues opens
 * the revive popup, and the two Anim methods call the action they were given.
 */
#include "game/screens/UIGamePlay.h"

#include <string>

#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundName.h"
#include "game/data/GameManager.h"
#include "game/data/Keys.h"
#include "game/play/ControlGame.h"
#include "game/play/ControlKnife.h"
#include "game/play/PoolCountKnife.h"
#include "game/play/PoolKnife.h"
#include "game/rewards/PopupUnlockKnife.h"
#include "game/rewards/PopupWinChallenge.h"
#include "game/rewards/UIChallenge.h"
#include "game/screens/Revive.h"
#include "game/screens/UI.h"
#include "game/data/Motion.h"
#include "game/data/TextTable.h"

namespace {
constexpr float kDotSeconds = 0.2f;
constexpr float kBannerSeconds = 1.667f;
constexpr float kBossSlideSeconds = 0.25f;
// In the lower corner on the throwing hand's side, beside the ready knife and below the
// target's reach.
const engine::Vec2 kKnifeColumnLeft{-310, -380};
const engine::Vec2 kKnifeColumnRight{310, -380};
}  // namespace

// The reset happens on showing, not on hiding, so a banner left half faded by an earlier run is
// cleared here.
void UIGamePlay::Show(bool value) {
    ControlUI::Show(value);
    if (!value) return;
    if (secondChange) secondChange->SetActive(false);
    if (extraContinue) extraContinue->SetActive(false);
    for (engine::CanvasGroup* g : {txtNextBoss, txtDefeat, txtNextStage})
        if (g) g->alpha = 0;
    stage = 0;
    // All dots go to zero size first, since lighting a dot leaves the others as they are.
    ActiveIconDot(-1);
    ActiveIconDot(stage);
    if (imageKiem) imageKiem->gameObject().SetActive(false);
    if (imageBossFight) imageBossFight->gameObject().SetActive(false);
    ChangePopup(MenuPopup::None);
    CheckHand();
}

// Goes through UI so that the other screens are hidden too; the reset follows in Show(true).
void UIGamePlay::ShowGamePlay() { UI::ins->ChangeUI(MenuUI::GamePlay); }

// Each popup hears its Show on every call, so opening one closes the other two, and None closes
// all three.
void UIGamePlay::ChangePopup(MenuPopup menuPopup) {
    if (uiRevive) uiRevive->Show(menuPopup == MenuPopup::Revive);
    if (challenge) challenge->Show(menuPopup == MenuPopup::NextChallenge);
    if (unlockKnife) unlockKnife->Show(menuPopup == MenuPopup::UnlockKnife);
}

// -1 hides every dot; another id outside the array does nothing.
void UIGamePlay::ActiveIconDot(int id) {
    if (id == -1) {
        for (engine::RectTransform* dot : iconDot)
            if (dot) dot->transform().localScale = {0, 0, 0};
        return;
    }
    if (id >= 0 && id < int(iconDot.size()) && iconDot[id])
        Motion::Scale(engine(), iconDot[id]->transform(), engine::Vec3::One(), kDotSeconds);
}

void UIGamePlay::NextIconDot() {
    // Stages run from 0 to 4 and the dots add up: at stage 2 the first three are lit. The step
    // after 4 clears them and lights the first again.
    if (stage < 4) {
        stage += 1;
    } else {
        stage = 0;
        ActiveIconDot(-1);
    }
    ActiveIconDot(stage);
}

void UIGamePlay::CheckHand() {
    if (!groupKnife) return;
    // A missing key counts as left-handed, which matches the 1 that the settings popup stores for
    // it.
    bool left = engine().prefs().GetInt(Keys::LeftHand, 1) == 1;
    groupKnife->anchoredPosition = left ? kKnifeColumnLeft : kKnifeColumnRight;
}

void UIGamePlay::SpawnCountKnife() {
    ControlGame* game = ControlGame::ins;
    if (PoolCountKnife::pool) PoolCountKnife::pool->DespawnAll();
    if (txtStage) {
        // A challenge run is captioned by its rung, which the challenge screen keeps.
        if (game->modePlay == ModePlay::Challenge && UI::ins->challenge)
            ShowLiteral(txtStage, UI::ins->challenge->nameChallenge);
        else
            ShowText(txtStage, "common.stage_n", {{"stage", std::to_string(game->countStage + 1)}});
    }
    // Emptied before the pool check, so the list never keeps icons that were despawned above.
    listKnifeIcon.clear();
    if (!PoolCountKnife::pool) return;
    for (int i = 0; i < game->countKnifeNextStage; ++i) {
        engine::GameObject* icon = PoolCountKnife::pool->Spawn(knifeIcon);
        if (!icon) continue;
        // Each new icon goes in front of the earlier ones. Three icons end in sibling order 2, 1,
        // 0, which puts the first one spawned in the bottom row.
        icon->transform.SetAsFirstSibling();
        auto* image = icon->GetComponent<engine::UIImage>();
        if (image) image->color = engine::Color::White();
        // Pushed even when null, because the layout takes its row count from this list.
        listKnifeIcon.push_back(image);
    }
    LayoutKnifeIcons();
}

// The column stacks its children from the top down, in sibling order.
void UIGamePlay::LayoutKnifeIcons() {
    if (!groupKnife) return;
    int row = 0;
    int count = int(listKnifeIcon.size());
    // A long stage's icons close up (and shrink with it) to keep within the column's room.
    float spacing = knifeIconSpacing;
    // For example, with a spacing of 60, a padding of 20 and a limit of 500, ten icons would need
    // 620. The spacing becomes (500 - 20) / 10 = 48 and the icons shrink to 48 / 60 = 0.8.
    if (count > 0 && float(count) * spacing + columnPadding > columnMaxHeight)
        spacing = (columnMaxHeight - columnPadding) / float(count);
    const float iconScale = spacing / knifeIconSpacing;
    for (engine::Transform* child : groupKnife->transform().children()) {
        auto* rt = child->gameObject().GetComponent<engine::RectTransform>();
        // An inactive child takes no row, so it leaves no gap in the column.
        if (!rt || !child->gameObject().activeSelf()) continue;
        // Centres the rows on the column's middle: three icons sit at +1, 0 and -1 spacings, four
        // at +1.5, +0.5, -0.5 and -1.5.
        rt->anchoredPosition = {0, (float(count - 1) * 0.5f - float(row)) * spacing};
        rt->transform().localScale = {iconScale, iconScale, 1};
        ++row;
    }
    // The column's own rectangle (its backing) wraps the icons.
    groupKnife->sizeDelta = count == 0 ? engine::Vec2{0, 0}
                                       : engine::Vec2{columnWidth, float(count) * spacing + columnPadding};
}

engine::Sequence UIGamePlay::SecondsChange() {
    if (secondChange) secondChange->SetActive(true);
    co_await engine::WaitSeconds(kBannerSeconds);
    if (secondChange) secondChange->SetActive(false);
    // The status is back to Play before the next knife is spawned, and neither happens until the
    // banner has gone.
    ControlGame::ins->gameStatus = GameStatus::Play;
    ControlGame::ins->SpawnKnife();
}

engine::Sequence UIGamePlay::ExtraContinues() {
    if (extraContinue) extraContinue->SetActive(true);
    co_await engine::WaitSeconds(kBannerSeconds);
    if (extraContinue) extraContinue->SetActive(false);
    ChangePopup(MenuPopup::Revive);
    if (ControlGame::ins->knifeSpawn && PoolKnife::pool)
        PoolKnife::pool->Despawn(&ControlGame::ins->knifeSpawn->gameObject());
}

engine::Sequence UIGamePlay::AnimNextBoss(std::function<void()> action) {
    if (AudioManager::instance) AudioManager::instance->Play(SoundName::FightBoss);
    engine::TweenManager& tweens = engine().tweens();
    if (imageKiem && imageBossFight) {
        imageKiem->gameObject().SetActive(true);
        imageBossFight->gameObject().SetActive(true);
        imageKiem->anchoredPosition = {-800, -130};
        imageBossFight->anchoredPosition = {800, -280};
        tweens.MoveAnchored(*imageKiem, {0, -130}, kBossSlideSeconds);
        tweens.MoveAnchored(*imageBossFight, {0, -280}, kBossSlideSeconds);
    }
    // Counted from the start of the slide in, so the pictures stand still for about 0.75 of this
    // second.
    co_await engine::WaitSeconds(1.0);
    if (imageKiem && imageBossFight) {
        tweens.MoveAnchored(*imageKiem, {800, -130}, kBossSlideSeconds);
        tweens.MoveAnchored(*imageBossFight, {-800, -280}, kBossSlideSeconds);
    }
    // Lasts as long as the slide out, so the action starts about 1.25 seconds after the call. The
    // waits apply even without the pictures.
    co_await engine::WaitSeconds(kBossSlideSeconds);
    if (action) action();
}

// Flashes the text twice, each fade waiting for the one before: 0.3 + 0.2 + 0.2 + 0.3 = 1 second
// in all. Without the text the action runs at once.
engine::Sequence UIGamePlay::AnimNextStage(std::function<void()> action) {
    if (txtNextStage) {
        engine::TweenManager& tweens = engine().tweens();
        txtNextStage->alpha = 0;
        co_await tweens.Fade(*txtNextStage, 1, 0.3f);
        co_await tweens.Fade(*txtNextStage, 0, 0.2f);
        co_await tweens.Fade(*txtNextStage, 1, 0.2f);
        co_await tweens.Fade(*txtNextStage, 0, 0.3f);
    }
    if (action) action();
}
