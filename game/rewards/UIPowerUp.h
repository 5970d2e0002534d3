#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Sequence.h"
#include "game/screens/ControlUI.h"

namespace engine {
class GameObject;
class RectTransform;
class Slider;
class UIImage;
class UIText;
}  // namespace engine

class ItemPowerup;
struct DataItem;

// The power-up screen: every power-up with its value, the experience bar, a detail popup
// per unlocked power-up and, from player level 7, a paid upgrade of a random power-up.
class UIPowerUp : public ControlUI {
public:
    std::vector<ItemPowerup*> itemPower;  // entry i shows power-up record i
    engine::Slider* expSlider = nullptr;
    engine::RectTransform* popupPowerup = nullptr;
    engine::UIImage* iconPower = nullptr;
    engine::UIText* namePower = nullptr;
    engine::UIText* ratePower = nullptr;
    engine::UIText* description = nullptr;
    engine::GameObject* panelPopup = nullptr;
    std::vector<engine::GameObject*> btnUngrage;  // [0] usable upgrade button, [1] its locked look
    std::vector<engine::RectTransform*> groupItem;
    std::vector<engine::Vec2> posBegin;
    std::vector<engine::Vec2> posEnd;

    // Extras of this screen's scene: the level caption, the ring that runs over the
    // entries while an upgrade is being chosen.
    engine::UIText* txtLevel = nullptr;
    engine::RectTransform* selectRing = nullptr;

    static constexpr int kUpgradeLevel = 7;
    static constexpr int kUpgradeCost = 1000;
    static constexpr int kVideoApplesRole = 4;  // its value reads as "+N apples"

    float slideSeconds = 0.5f;
    float popupSeconds = 0.2f;
    float selectStepSeconds = 0.07f;  // one hop of the ring over the entries
    int descriptionColumns = 0;      // the popup's long text wraps at this many characters; 0: no wrap
    int selectLaps = 2;               // whole rounds of the ring before it slows onto the winner

    void Show(bool value) override;
    void ShowPower();
    void InitItem();
    void AnimShow();
    void Upgrade();
    void HidePopup();
    void NextLevel();
    // The detail popup of entry `id` (an entry's popup button lands here).
    void OpenPopup(int id);

    // "12% CHANCE", with "+" in front for the video-apples value when `plus` is set.
    static std::string ValueText(const DataItem& item, int role, bool plus);
    bool selecting() const { return selecting_; }

private:
    engine::Sequence SelectRun(int winner);
    void PlaceRing(int entry);
    bool selecting_ = false;
};
