#pragma once

namespace engine {
class GameObject;
}
class UiKit;
class SettingPopup;

// Builds the settings popup under parent, inactive; a shell until it is built.
class SettingLayout {
public:
    static SettingPopup* Build(UiKit& kit, engine::GameObject* parent);
};
