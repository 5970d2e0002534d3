#include "game/scene/SettingLayout.h"

#include "engine/GameObject.h"
#include "game/screens/SettingPopup.h"
#include "game/scene/ShellLayout.h"
#include "game/scene/UiKit.h"
#include "game/screens/PopupUI.h"

SettingPopup* SettingLayout::Build(UiKit& kit, engine::GameObject* parent) {
    auto* root = ShellLayout::Popup(kit, parent, "SettingPopup", "SETTINGS", "icon_settings", uistyle::Palette::kSlate, [] { PopupUI::ins->settingPopup->HideSetting(); });
    return root->AddComponent<SettingPopup>();
}
