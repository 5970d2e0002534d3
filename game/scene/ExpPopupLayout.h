#pragma once

namespace engine {
class GameObject;
}

class ExpPopup;
class LevelSystem;
class UiBuilder;

// The experience popup shown over a beaten boss: the level bar, the double-experience
// badge and the level-up panel with its OK button. Wires the bar and the popup into the
// level system.
class ExpPopupLayout {
public:
    static ExpPopup* Build(UiBuilder& b, engine::GameObject* parent, LevelSystem& levels);
};
