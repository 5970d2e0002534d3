#pragma once
#include <array>
#include <string>

#include "engine/DateTime.h"
#include "engine/Sequence.h"
#include "game/screens/ControlUI.h"

namespace engine {
class Button;
class GameObject;
class UIText;
}  // namespace engine

class GiftAnimation;

// The timed gift: apples for the time the game spent away. The time is stored whenever
// the app is paused, resumed or quits; at start-up the time since then decides the gift.
//
// NOTE: pause and quit reach active components only, so this component's own object
// stays active for the whole run; showing and hiding the popup switches `panel`.
class PopupGift : public ControlUI {
public:
    static inline PopupGift* ins = nullptr;

    GiftAnimation* claimAnim = nullptr;
    std::array<engine::Button*, 2> btnClaim{};      // [0] claim, [1] claim x3 after a video
    engine::UIText* txtCountApple = nullptr;
    engine::UIText* txtCountAppleX3 = nullptr;
    std::array<engine::GameObject*, 3> btnGift{};   // [0] open-gift button, [1] closed look, [2] ready marker
    engine::GameObject* moreAppleObj = nullptr;     // banner of the second payment
    int countApple = 0;                             // apples of the ready gift, before the multiplier
    engine::GameObject* panel = nullptr;            // what Show switches on and off
    engine::GameObject* btnClose = nullptr;         // leaves the gift for later; gone during a claim

    // Away this long or more before a gift is ready, and from this long on it is capped.
    static constexpr double kMinAwaySeconds = 2 * 60;
    static constexpr double kCapAwaySeconds = 360 * 60;
    static constexpr int kCapApples = 150;
    static constexpr double kActivateButtonsSeconds = 0.55;
    // What the greyed gift says when pressed: a gift is earned away from the game, not by
    // waiting in it.
    static constexpr const char* kClosedHint = "gift.closed_hint";  // a text table key

    // The apples a gift holds after `awaySeconds` away, 0 when none is ready (under two
    // minutes, or a negative span from a clock set back).
    static int GiftApples(double awaySeconds);

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void Show(bool value) override;
    bool IsShown() const override;
    bool ready() const { return ready_; }

    engine::DateTime GetTime();
    void ShowGift();
    void StartClaim();
    void StartClaimX3();
    engine::Sequence Claim();
    engine::Sequence ClaimX3();
    void ActiveBtn();
    void DeActiveBtn();

private:
    void StoreTime();
    void ShowSigns(bool giftReady);
    engine::Sequence RunClaim(int times, std::string trigger);

    bool ready_ = false;
    // A claim or its video is under way: a second press must not pay the gift again.
    bool claiming_ = false;
};
