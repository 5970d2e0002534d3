/*
 * Builds the chest screen as a shell whose button looks up UI::ins->chest when pressed, so Build
 * needs no pointer to a component it has yet to add.
 */
#include "game/scene/ChestLayout.h"

#include "engine/GameObject.h"
#include "game/rewards/UIChest.h"
#include "game/scene/ShellLayout.h"
#include "game/scene/UiKit.h"
#include "game/screens/UI.h"

UIChest* ChestLayout::Build(UiKit& kit, engine::GameObject* parent) {
    auto* root = ShellLayout::Screen(kit, parent, "UIChest", "CHEST", "icon_gift", uistyle::Palette::kGold, [] { UI::ins->chest->Next(); });
    return root->AddComponent<UIChest>();
}
