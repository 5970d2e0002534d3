/*
 * Runs the revive offer from opening to answer. Show resets everything for a new countdown, Update
 * counts it down, and either Continue or Nothanks settles it. The two flags keep those paths
 * apart: answered_ blocks a second answer, and waitingForVideo_ holds the countdown while a video
 * is out. Both endings shrink the time bar first and move on only when that is done.
 */
#include "game/screens/Revive.h"

#include <string>

#include "engine/Advertising.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Slider.h"
#include "engine/UIText.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundName.h"
#include "game/data/GameManager.h"
#include "game/data/RecordBook.h"
#include "game/play/ControlGame.h"
#include "game/play/PoolApple.h"
#include "game/play/PoolDola.h"
#include "game/play/PoolKnife.h"
#include "game/play/PoolTarget.h"
#include "game/screens/UI.h"
#include "game/rewards/UIChest.h"
#include "game/screens/UIEndGame.h"
#include "game/data/Motion.h"

namespace {
constexpr float kCountdownSeconds = 7.0f;
constexpr float kNoThanksDelaySeconds = 3.0f;
constexpr float kBarSeconds = 0.2f;
}  // namespace

void Revive::Show(bool value) {
    ControlUI::Show(value);
    if (!value) return;
    answered_ = false;
    waitingForVideo_ = false;
    timeRevive = kCountdownSeconds;
    if (knife) knife->anchoredPosition = posBegin;
    // Stops the knife's move from an earlier opening, so that two tweens do not pull at it.
    if (t.Valid()) t.Kill();
    if (_sliderTime) {
        _sliderTime->transform().localScale = {0, 0, 0};
        Motion::Scale(engine(), _sliderTime->transform(), engine::Vec3::One(), kBarSeconds);
    }
    if (txtScoreKnife && GameManager::ins) txtScoreKnife->text = std::to_string(GameManager::ins->scoreKnife);
    if (knife) t = engine().tweens().MoveAnchored(*knife, posEnd, kCountdownSeconds);
    // Drops a call left from an earlier opening: reopened 2 seconds later, it would show the
    // button after 1 second instead of 3.
    CancelInvoke("ActiveNoThank");
    Invoke("ActiveNoThank", kNoThanksDelaySeconds, [this] { ActiveNoThank(); });
    if (_sliderTime) _sliderTime->value = kCountdownSeconds;
    if (btnNoThanks) btnNoThanks->SetActive(false);
    if (AudioManager::instance) AudioManager::instance->Play(SoundName::CoolDown);
}

void Revive::Update() {
    if (answered_ || waitingForVideo_) return;
    timeRevive -= float(engine().deltaTime());
    if (_sliderTime) _sliderTime->value = timeRevive;
    if (timeRevive <= 0) {
        // Sets answered_, so the check at the top stops further updates and the run is ended once.
        Nothanks();
        timeRevive = kCountdownSeconds;
    }
}

void Revive::ActiveNoThank() {
    if (btnNoThanks) btnNoThanks->SetActive(true);
}

engine::Tween Revive::CloseBar() {
    // Without a bar, an empty tween of the same length stands in, so the callers' OnComplete step
    // still has something to wait on.
    if (!_sliderTime) return engine().tweens().Add(&gameObject(), kBarSeconds, [](float) {});
    return Motion::Scale(engine(), _sliderTime->transform(), {0, 0, 0}, kBarSeconds);
}

void Revive::Continue() {
    if (answered_ || waitingForVideo_) return;
    waitingForVideo_ = true;
    engine().ads().ShowRewardedVideo([this](bool success) {
        waitingForVideo_ = false;
        // Declined meanwhile, or the popup was reset with the gameplay screen.
        if (answered_ || !IsShown()) return;
        // A video closed early earns no revive.
        if (!success) return;
        // Set before the bar closes, so neither the countdown nor another press can answer again
        // during those 0.2 seconds.
        answered_ = true;
        if (AudioManager::instance) AudioManager::instance->Stop(SoundName::CoolDown);
        CloseBar().OnComplete([this] {
            Show(false);
            ControlGame::ins->gameStatus = GameStatus::Play;
            ControlGame::ins->SpawnKnife();
        });
    });
}

// May be called while a video is out; the video's callback then finds answered_ set and does
// nothing.
void Revive::Nothanks() {
    if (answered_) return;
    answered_ = true;
    // Declined or timed out: the run ends here, before the end screen looks at it.
    if (RecordBook::ins) RecordBook::ins->EndRun();
    if (AudioManager::instance) AudioManager::instance->Stop(SoundName::CoolDown);
    // Clears the knives, targets and the other pooled objects off the board before the next screen
    // comes up.
    if (PoolKnife::pool) PoolKnife::pool->DespawnAll();
    if (PoolTarget::pool) PoolTarget::pool->DespawnAll();
    if (PoolDola::pool) PoolDola::pool->DespawnAll();
    if (PoolApple::pool) PoolApple::pool->DespawnAll();
    CloseBar().OnComplete([] {
        // A countDola of 2 leads to the end screen, 3 or more to the chest. The chest is also the
        // way taken when there is no GameManager.
        if (GameManager::ins && GameManager::ins->countDola < 3) {
            if (UI::ins->endGame) UI::ins->endGame->ShowEndGame();
        } else if (UI::ins->chest) {
            UI::ins->chest->ShowChest();
        }
    });
}
