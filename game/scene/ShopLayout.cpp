/*
 * Wraps the shared shell as the shop screen and attaches UIShop to its inactive root; UI::ins is
 * read only when back is pressed.
 */
#include "game/scene/ShopLayout.h"

#include "engine/GameObject.h"
#include "game/shop/UIShop.h"
#include "game/scene/ShellLayout.h"
#include "game/scene/UiKit.h"
#include "game/screens/UI.h"
#include "game/screens/UIHome.h"

UIShop* ShopLayout::Build(UiKit& kit, engine::GameObject* parent) {
    auto* root = ShellLayout::Screen(kit, parent, "UIShop", "KNIVES", "icon_shop", uistyle::Palette::kBlue, [] { UI::ins->home->ShowHome(); });
    return root->AddComponent<UIShop>();
}
