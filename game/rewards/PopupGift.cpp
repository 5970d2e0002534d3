#include "game/rewards/PopupGift.h"

#include <cmath>
#include <cstdint>

#include "engine/Advertising.h"
#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/UIText.h"
#include "game/data/GameManager.h"
#include "game/data/Keys.h"
#include "game/rewards/GiftAnimation.h"
#include "game/data/MenuPopup.h"
#include "game/screens/PopupUI.h"

namespace {

constexpr int kDoubleGiftItem = 2;  // power-up record whose rate is the chance of a second payment
constexpr double kClaimSeconds = 1.0;
constexpr double kMoreAppleSeconds = 1.167;
constexpr double kCloseBoxSeconds = 0.553;

void SetActive(engine::GameObject* obj, bool value) {
    if (obj) obj->SetActive(value);
}

}  // namespace

int PopupGift::GiftApples(double awaySeconds) {
    // Written as a negated comparison so that a NaN span also gives no gift.
    if (!(awaySeconds >= kMinAwaySeconds)) return 0;
    if (awaySeconds >= kCapAwaySeconds) return kCapApples;
    // 0.82 apples a whole minute, to the nearest apple with a half going to the even one.
    // Worked in hundredths so a minute count like 75 (61.5 apples) is an exact tie and not
    // a hair below it, as it would be in binary floating point.
    const std::int64_t hundredths = std::int64_t(std::floor(awaySeconds / 60.0)) * 82;
    // For 75 minutes 6150 hundredths give 61 with 50 left over; 61 is odd, so it becomes 62. For
    // 25 minutes 2050 give 20 with 50 left over, and the even 20 stays.
    std::int64_t apples = hundredths / 100;
    const std::int64_t rest = hundredths % 100;
    if (rest > 50 || (rest == 50 && apples % 2 == 1)) ++apples;
    return int(apples);
}

void PopupGift::Awake() {
    ins = this;
    engine::Preferences& prefs = engine().prefs();
    const engine::DateTime now = GetTime();
    engine::DateTime last = now;
    if (prefs.HasKey(Keys::Offline)) {
        const std::string stored = prefs.GetString(Keys::Offline);
        if (auto parsed = engine::DateTime::Parse(stored)) {
            last = *parsed;
        } else {
            // No gift this time; the next pause, resume or quit writes a good value over it.
            engine::Log::Warning("gift: the time under \"" + Keys::Offline + "\" in " + prefs.FilePath() +
                                 " cannot be read (\"" + stored + "\"); no gift this time");
        }
    }
    // With no readable stored time, last still equals now, so the span is zero and no gift is
    // ready.
    countApple = GiftApples(engine::DateTime::SecondsBetween(last, now));
    ShowSigns(countApple > 0);
}

void PopupGift::OnDestroy() {
    // Clears the pointer only if it still refers to this object, so a newer instance that has
    // taken over stays reachable.
    if (ins == this) ins = nullptr;
}

void PopupGift::OnApplicationPause(bool /*paused*/) { StoreTime(); }

void PopupGift::OnApplicationQuit() { StoreTime(); }

void PopupGift::StoreTime() {
    const std::string text = GetTime().ToString();
    // NOTE: a clock past the year 9999 writes a time that does not read back; the stored
    // time stays as it was rather than cost the next start its gift for a bad value.
    if (!engine::DateTime::Parse(text)) {
        engine::Log::Warning("gift: the clock reads " + text + ", which cannot be stored; the last time stays");
        return;
    }
    engine().prefs().SetString(Keys::Offline, text);
}

engine::DateTime PopupGift::GetTime() { return engine().clock().Now(); }

void PopupGift::ShowSigns(bool giftReady) {
    ready_ = giftReady;
    SetActive(btnGift[0], giftReady);
    SetActive(btnGift[1], !giftReady);
    SetActive(btnGift[2], giftReady);
}

void PopupGift::Show(bool value) {
    SetActive(panel, value);
    if (value) SetActive(moreAppleObj, false);
}

bool PopupGift::IsShown() const { return panel && panel->ActiveInHierarchy(); }

void PopupGift::ShowGift() {
    if (PopupUI::ins) PopupUI::ins->ChangePopup(MenuPopup::Gift);
    if (txtCountApple) txtCountApple->text = "+" + std::to_string(countApple);
    if (txtCountAppleX3) txtCountAppleX3->text = "+" + std::to_string(3 * countApple);
    SetActive(btnClose, true);
    // Dropping a pending call first makes a reopened popup wait the full 0.55 seconds, instead of
    // having its buttons woken early by the previous opening's timer.
    CancelInvoke("ActiveBtn");
    Invoke("ActiveBtn", kActivateButtonsSeconds, [this] { ActiveBtn(); });
}

void PopupGift::StartClaim() {
    if (claiming_) return;
    // Raised before the coroutine starts and lowered only at the end of RunClaim, so a press
    // during the animation is ignored.
    claiming_ = true;
    StartCoroutine(Claim());
}

void PopupGift::StartClaimX3() {
    if (claiming_) return;
    claiming_ = true;
    DeActiveBtn();
    SetActive(btnClose, false);
    // The answer may come at once or ticks later; either way this object outlives it.
    engine().ads().ShowRewardedVideo([this](bool success) {
        if (success) {
            // claiming_ stays raised here, because the claim is still running and RunClaim lowers
            // it.
            StartCoroutine(ClaimX3());
            return;
        }
        // Without a reward nothing was paid, so everything StartClaimX3 locked is released and the
        // player can try again, claim once or close.
        claiming_ = false;
        ActiveBtn();
        SetActive(btnClose, true);
    });
}

engine::Sequence PopupGift::Claim() { return RunClaim(1, "Claim"); }

engine::Sequence PopupGift::ClaimX3() { return RunClaim(3, "ClaimX3"); }

engine::Sequence PopupGift::RunClaim(int times, std::string trigger) {
    GameManager* gm = GameManager::ins;
    // Fixed once for the whole claim: 62 apples with a multiplier of 2 and the triple claim make
    // 372, and a second payment is the same amount again.
    const int payment = countApple * (gm ? gm->rewardMultiplier : 1) * times;
    const int draw = engine().random().Range(0, 100);
    const int rate = gm && int(gm->dataItem.size()) > kDoubleGiftItem && gm->dataItem[kDoubleGiftItem]
                         ? gm->dataItem[kDoubleGiftItem]->ownedRate
                         : 0;
    // A draw of 0 never wins, so a rate of 0 rules out the second payment; at a rate of 25 the
    // draws 1 to 25 win.
    bool extra = draw >= 1 && draw <= rate;
    DeActiveBtn();
    SetActive(btnClose, false);
    // Runs at most twice, because extra is cleared before the second pass. A single payment takes
    // 1 second, a double one 1 + 1.167 + 0.553 + 1 = 3.72 seconds.
    while (true) {
        if (gm) gm->AddApple(payment);
        if (claimAnim) claimAnim->SetTrigger(trigger);
        co_await engine::WaitSeconds(kClaimSeconds);
        if (!extra) break;
        extra = false;
        SetActive(moreAppleObj, true);
        co_await engine::WaitSeconds(kMoreAppleSeconds);
        SetActive(moreAppleObj, false);
        if (claimAnim) claimAnim->SetTrigger("Defaul");
        co_await engine::WaitSeconds(kCloseBoxSeconds);
    }
    // The claim buttons are left disabled here; the timer in ShowGift is what enables them for the
    // next opening.
    ShowSigns(false);
    claiming_ = false;
    if (PopupUI::ins) PopupUI::ins->ChangePopup(MenuPopup::None);
}

void PopupGift::ActiveBtn() {
    for (engine::Button* b : btnClaim)
        if (b) b->interactable = true;
}

void PopupGift::DeActiveBtn() {
    for (engine::Button* b : btnClaim)
        if (b) b->interactable = false;
}
