#pragma once
#include "game/data/LevelView.h"
#include "game/screens/ControlUI.h"

namespace engine {
class GameObject;
class Slider;
class UIImage;
class UIText;
}  // namespace engine

// The experience popup over a beaten boss: the level bar (driven by LevelSystem), the
// double-experience badge and the level-up panel with the power-up it granted. Show only
// switches it on or off; LevelSystem fills it through its LevelView.
class ExpPopup : public ControlUI, public LevelView {
public:
    engine::GameObject* sparkDoubleExp = nullptr;  // the double-experience badge
    engine::GameObject* levelUp = nullptr;         // the level-up panel
    engine::UIImage* imageItem = nullptr;          // icon of the granted power-up
    engine::UIText* txtPowerUp = nullptr;          // panel title
    engine::UIText* txtDescription = nullptr;      // the power-up's new rate
    // The bars on the popup; the scene hands them to LevelSystem, which drives them.
    engine::Slider* expBack = nullptr;
    engine::Slider* expFront = nullptr;

    void ShowExp(bool show) override { Show(show); }
    bool ExpShown() const override { return IsShown(); }
    void ClearRun() override;
    bool BadgeShown() const override;
    void ShowBadge(bool show, float seconds) override;
    void ShowLevelUp(const std::string& itemSprite, float seconds) override;
    void ShowPowerUp(const std::string& title, const std::string& description) override;
    void ClosePopup() override;
};
