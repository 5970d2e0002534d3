#pragma once
#include <array>
#include <string>

#include "engine/Tween.h"
#include "game/screens/ControlUI.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace engine
class ControlsPage;

// The settings popup: four switches kept in the preferences store (sound, vibration,
// left-hand layout, reduced motion), the way to the controls page, and four social
// buttons that each pay a one-time apple reward.
class SettingPopup : public ControlUI {
public:
    // A switch's two looks: [0] on, [1] off.
    using SwitchLooks = std::array<engine::GameObject*, 2>;

    engine::RectTransform* bg = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::GameObject* btnHide = nullptr;
    SwitchLooks sound{};
    SwitchLooks vibration{};
    SwitchLooks leftHand{};
    SwitchLooks reducedMotion{};
    ControlsPage* controlsPage = nullptr;  // shown in place of the panel (`bg`)
    // Reward badges of the social buttons: 0 more games, 1 like page, 2 join group, 3 rate.
    std::array<engine::GameObject*, 4> addApple{};
    std::string groupUrl;  // scene values, from the content's links
    std::string pageUrl;

    static constexpr float kAnimSeconds = 0.4f;
    static constexpr int kSocialRewardApples = 10;

    void Start() override;
    void Show(bool value) override;

    void ShowSetting();
    void HideSetting();

    void Sound();
    void Vibration();
    void LeftHand();
    void ReducedMotion();
    void ShowControls();
    // Switches to the next shipped language at once (every keyed text shows again) and keeps
    // the choice in the preferences.
    void NextLanguage();

    void MoreGame();
    void RateGame();
    void JoinGroup();
    void LikePage();

    void CheckOn(const std::string& key, const SwitchLooks& obj);
    void CheckAddApple(const std::string& key, engine::GameObject* obj);
    void Reset() {}

private:
    engine::Tween Wait();
    // Flips the switch stored under `key` and shows its new look; true when now on.
    bool Toggle(const std::string& key, const SwitchLooks& obj);
    // Stores the social button's key and pays its reward the first time only.
    void Reward(const std::string& key, int badge);
};
