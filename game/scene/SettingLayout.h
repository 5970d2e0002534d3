#pragma once

namespace engine {
class GameObject;
}
class UiKit;
class SettingPopup;

// Builds the settings popup under parent, inactive: a panel of switch rows, then the four
// social buttons with their reward badges, and the close button. Rows are a list, so a
// new setting is one more entry.
class SettingLayout {
public:
    static SettingPopup* Build(UiKit& kit, engine::GameObject* parent);
};
