/*
 * Presents the result of a finished run and leads on to one next screen. ShowEndGame fills in
 * either the failed challenge or the score, then asks UI to switch, which comes back here as
 * Show(true). Show undoes the fade and the sinking that the last Hide left behind and lets the
 * exits work again. Each exit hands its action to Leave, which runs Hide and calls the action
 * after the wait; the apple video skips Leave, so the screen stays.
 */
#include "game/screens/UIEndGame.h"

#include <string>

#include "engine/Advertising.h"
#include "engine/CanvasGroup.h"
#include "engine/Ease.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/SpriteCatalog.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundName.h"
#include "game/data/GameManager.h"
#include "game/data/RecordBook.h"
#include "game/play/ControlGame.h"
#include "game/data/Motion.h"
#include "game/screens/UI.h"
#include "game/screens/UIHome.h"
#include "game/shop/UIShop.h"
#include "game/data/TextTable.h"

// Hide moves the groups by their anchored position, so the places to return to are read here, not
// when a hide begins.
void UIEndGame::Awake() {
    if (imageScore) scoreHome_ = imageScore->anchoredPosition;
    if (imageFailedChallenge) failedHome_ = imageFailedChallenge->anchoredPosition;
}

void UIEndGame::Show(bool value) {
    ControlUI::Show(value);
    if (!value) return;
    // Once Leave has set the flag, the exits do nothing until the screen is shown again.
    leaving_ = false;
    if (_canvasGroup) _canvasGroup->alpha = 1;
    // Back from an earlier hide.
    if (imageScore) imageScore->anchoredPosition = scoreHome_;
    if (imageFailedChallenge) imageFailedChallenge->anchoredPosition = failedHome_;
    if (AudioManager::instance) AudioManager::instance->Play(SoundName::GameOver);
    engine().ads().ShowInterstitial();
}

void UIEndGame::ShowEndGame() {
    ControlGame* game = ControlGame::ins;
    GameManager* gm = GameManager::ins;
    // An id outside the list, such as -1, takes the score branch even in challenge mode.
    if (game->modePlay == ModePlay::Challenge && game->idChallenge >= 0 &&
        game->idChallenge < int(gm->dataChallenges.size())) {
        const DataChallenge& c = *gm->dataChallenges[game->idChallenge];
        if (logoChallenge) {
            logoChallenge->sprite = engine().sprites().Find(c.spiteChallenge);
            logoChallenge->SetNativeSize();
        }
        if (txtFailed)
            ShowText(txtFailed, "end.challenge_failed", {{"name", c.DisplayName()}, {"rung", std::to_string(c.levelBoss + 1)}});
        if (imageScore) imageScore->gameObject().SetActive(false);
        if (imageFailedChallenge) imageFailedChallenge->gameObject().SetActive(true);
    } else {
        ShowLiteral(txtScore, TextTable::Current().Number(gm->scoreKnife));
        ShowText(txtStage, "common.stage_n", {{"stage", std::to_string(game->countStage + 1)}});
        if (imageScore) {
            imageScore->gameObject().SetActive(true);
            if (Motion::Reduced(engine())) {
                imageScore->transform().localScale = engine::Vec3::One();
            } else {
                imageScore->transform().localScale = {3, 3, 3};
                engine().tweens().Scale(imageScore->transform(), engine::Vec3::One(), 0.3f);
            }
        }
        if (imageFailedChallenge) imageFailedChallenge->gameObject().SetActive(false);
        // The badge marks a run that beat every recorded run (the run is recorded before
        // this screen shows). Without records, a run that set or equalled the best score.
        const bool best = RecordBook::ins ? RecordBook::ins->lastWasNewBest()
                                          : gm->scoreKnife > 0 && gm->scoreKnife >= gm->highScore;
        // Without records, the test for more than 0 keeps a run of 0 from matching a best of 0.
        if (imageBest) imageBest->SetActive(best);
    }
    // Comes last, so the texts and groups are set before the screen is shown.
    UI::ins->ChangeUI(MenuUI::EndGame);
}

// The tweens and the wait start together and last hideSeconds, so the callback runs once the
// screen has faded. It runs after the same wait when there is nothing to fade or move.
engine::Sequence UIEndGame::Hide(std::function<void()> callback) {
    // The screen fades as a whole while the score group sinks away.
    if (_canvasGroup) engine().tweens().Fade(*_canvasGroup, 0, hideSeconds);
    engine::RectTransform* group = imageScore && imageScore->gameObject().activeSelf() ? imageScore : imageFailedChallenge;
    if (group) {
        // With the default drop of 120, a group at y 200 sinks to y 80.
        engine::Vec2 to = group->anchoredPosition - engine::Vec2{0, hideDropUnits};
        engine().tweens().MoveAnchored(*group, to, hideSeconds).SetEase(engine::Ease::InQuad);
    }
    co_await engine::WaitSeconds(hideSeconds);
    if (callback) callback();
}

void UIEndGame::Leave(std::function<void()> then) {
    // A tap and a key, or two taps, during the hide take one way out.
    if (leaving_) return;
    leaving_ = true;
    StartCoroutine(Hide(std::move(then)));
}

void UIEndGame::Restart() {
    Leave([this] {
        ControlGame* game = ControlGame::ins;
        if (game->modePlay == ModePlay::Challenge && playChallengeAgain) playChallengeAgain();
        else game->RestartGame();
    });
}

void UIEndGame::KnifeShop() {
    Leave([] {
        if (UI::ins->shop) UI::ins->shop->Shop();
    });
}

void UIEndGame::GetMoreKnife() {
    Leave([] {
        if (UI::ins->shop) UI::ins->shop->GetMoreKnife();
    });
}

void UIEndGame::Home() {
    Leave([] {
        if (UI::ins->home) UI::ins->home->ShowHome();
    });
}

void UIEndGame::MoreApple() {
    // Stays available: every watched video pays again.
    engine().ads().ShowRewardedVideo([](bool success) {
        GameManager* gm = GameManager::ins;
        // The fifth entry is read, hence a size above 4. An ownedRate of 10 pays 10 + 50 = 60
        // apples; a failed video pays nothing.
        if (success && gm && gm->dataItem.size() > 4) gm->AddApple(gm->dataItem[4]->ownedRate + kMoreAppleBase);
    });
}
