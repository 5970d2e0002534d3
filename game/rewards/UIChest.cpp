#include "game/rewards/UIChest.h"

#include <array>

#include "engine/Advertising.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/TweenManager.h"
#include "engine/UIImage.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundName.h"
#include "game/data/GameManager.h"
#include "game/play/PoolApple.h"
#include "game/play/PoolKnife.h"
#include "game/play/PoolTarget.h"
#include "game/rewards/GiftChest.h"
#include "game/screens/UI.h"
#include "game/screens/UIEndGame.h"

namespace {

// Upper end of each reward row's band of the roll; the last band includes 100.
constexpr std::array<float, UIChest::kRewardRows> kBandTops = {45, 70, 81, 88, 93, 96, 98, 99.5f, 100};

void ShowAt(engine::RectTransform* rt, float scale) {
    if (!rt) return;
    rt->gameObject().SetActive(true);
    rt->transform().localScale = engine::Vec3::One() * scale;
}

}  // namespace

int UIChest::SlotFor(float r) {
    for (int slot = 0; slot < kRewardRows - 1; ++slot)
        if (r < kBandTops[slot]) return slot;
    return kRewardRows - 1;
}

int UIChest::DrawSlot(int playerLevel) {
    if (int(rateItem.size()) != kRewardRows) UpdateRate();
    // NOTE: a visit opens at most 3 + 1 + 3 chests and at least 8 rows are available, so
    // the repeated roll always ends.
    for (;;) {
        float r = drawRoll ? drawRoll() : engine().random().Range(0.0f, 100.0f);
        int slot = SlotFor(r);
        if (rateItem[slot] == 0 || (slot == kPowerUpRow && playerLevel < 1)) continue;
        rateItem[slot] = 0;
        return slot;
    }
}

void UIChest::UpdateRate() {
    rateItem.assign(kRewardRows, 1);
    for (engine::UIImage* coin : dola)
        if (coin) coin->gameObject().SetActive(true);
}

void UIChest::Show(bool value) {
    ControlUI::Show(value);
    if (!value) return;
    UpdateRate();
    opened.clear();
    if (AudioManager::instance) AudioManager::instance->Play(SoundName::Chest);
    for (engine::RectTransform* b : btn) {
        if (!b) continue;
        b->transform().localScale = {};
        b->gameObject().SetActive(false);
    }
    for (GiftChest* gift : giftChests)
        if (gift) gift->Close();
    isWatchVideo = false;
    videoShowing_ = false;
    if (btnNext) btnNext->gameObject().SetActive(false);
}

void UIChest::ShowChest() { UI::ins->ChangeUI(MenuUI::Chest); }

void UIChest::ActiveButton() {
    // The keyboard's focus moves off the spent chests onto the choice that now appears.
    auto focusOn = [this](engine::RectTransform* rect) {
        if (rect) engine().navigator().FocusOn(rect->gameObject().GetComponent<engine::Button>());
    };
    if (isWatchVideo) {
        ShowAt(btnNext, 0);
        if (btnNext) engine().tweens().Scale(btnNext->transform(), engine::Vec3::One(), buttonScaleSeconds);
        focusOn(btnNext);
        return;
    }
    for (engine::RectTransform* b : btn) {
        if (!b) continue;
        b->gameObject().SetActive(true);
        engine().tweens().Scale(b->transform(), engine::Vec3::One(), buttonScaleSeconds);
    }
    if (!btn.empty()) focusOn(btn[0]);
}

void UIChest::WatchVideo() {
    // One video per visit, and one at a time: a second tap while it plays pays nothing more.
    if (isWatchVideo || videoShowing_) return;
    videoShowing_ = true;
    engine().ads().ShowRewardedVideo([this](bool success) {
        videoShowing_ = false;
        if (!success || isWatchVideo) return;
        isWatchVideo = true;
        GameManager* gm = GameManager::ins;
        gm->countDola = kVideoCoins;
        gm->SaveIven();
        for (engine::UIImage* coin : dola)
            if (coin) coin->gameObject().SetActive(true);
        // The choice buttons shrink away but stay active: the next button takes their place
        // once the new coins are spent.
        for (engine::RectTransform* b : btn)
            if (b) engine().tweens().Scale(b->transform(), engine::Vec3{}, buttonScaleSeconds);
    });
}

void UIChest::NoThanks() { Leave(); }

void UIChest::Next() { Leave(); }

void UIChest::Leave() {
    if (UI::ins && UI::ins->endGame) UI::ins->endGame->ShowEndGame();
    if (PoolKnife::pool) PoolKnife::pool->DespawnAll();
    if (PoolTarget::pool) PoolTarget::pool->DespawnAll();
    if (PoolApple::pool) PoolApple::pool->DespawnAll();
}
