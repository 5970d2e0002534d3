#include "game/scene/PowerUpLayout.h"

#include "engine/GameObject.h"
#include "game/rewards/UIPowerUp.h"
#include "game/scene/ShellLayout.h"
#include "game/scene/UiKit.h"
#include "game/screens/UI.h"
#include "game/screens/UIHome.h"

UIPowerUp* PowerUpLayout::Build(UiKit& kit, engine::GameObject* parent) {
    auto* root = ShellLayout::Screen(kit, parent, "UIPowerUp", "POWER-UPS", "icon_power", uistyle::Palette::kPurple, [] { UI::ins->home->ShowHome(); });
    return root->AddComponent<UIPowerUp>();
}
