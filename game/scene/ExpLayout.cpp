#include "game/scene/ExpLayout.h"

#include "engine/GameObject.h"
#include "game/screens/ExpPopup.h"
#include "game/scene/ShellLayout.h"
#include "game/scene/UiKit.h"
#include "game/screens/PopupUI.h"

ExpPopup* ExpLayout::Build(UiKit& kit, engine::GameObject* parent) {
    auto* root = ShellLayout::Popup(kit, parent, "ExpPopup", "LEVEL UP", "icon_power", uistyle::Palette::kPurple, [] { PopupUI::ins->expPopup->Show(false); });
    return root->AddComponent<ExpPopup>();
}
