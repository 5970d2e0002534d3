#pragma once
#include <string>

// The experience popup as the level system fills it: the popup implements it, and the
// scene hands it to LevelSystem. Each call comes at the step of an experience run where
// the popup changes, so what it shows follows the run tick for tick.
class LevelView {
public:
    virtual void ShowExp(bool show) = 0;
    virtual bool ExpShown() const = 0;
    // A new run: the level-up panel and the double badge are off.
    virtual void ClearRun() = 0;
    virtual bool BadgeShown() const = 0;
    // The double-experience badge grows in (or shrinks away) over `seconds`.
    virtual void ShowBadge(bool show, float seconds) = 0;
    // The level-up panel grows in over `seconds` with the granted power-up's icon.
    virtual void ShowLevelUp(const std::string& itemSprite, float seconds) = 0;
    virtual void ShowPowerUp(const std::string& title, const std::string& description) = 0;
    // Closes the popup and its badge.
    virtual void ClosePopup() = 0;

protected:
    LevelView() = default;
    ~LevelView() = default;
};
