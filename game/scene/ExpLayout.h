#pragma once

namespace engine {
class GameObject;
}
class UiKit;
class ExpPopup;

// Builds the experience popup under parent, inactive: the card with the level bar and
// the double-experience badge over a beaten boss, and below it the level-up panel with
// the granted power-up and the OK button. The scene hands its bars to LevelSystem.
class ExpLayout {
public:
    static ExpPopup* Build(UiKit& kit, engine::GameObject* parent);
};
