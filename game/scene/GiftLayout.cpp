#include "game/scene/GiftLayout.h"

#include "engine/GameObject.h"
#include "game/rewards/PopupGift.h"
#include "game/scene/ShellLayout.h"
#include "game/scene/UiKit.h"
#include "game/screens/PopupUI.h"

PopupGift* GiftLayout::Build(UiKit& kit, engine::GameObject* parent) {
    auto* root = ShellLayout::Popup(kit, parent, "PopupGift", "GIFT", "icon_gift", uistyle::Palette::kTeal, [] { PopupUI::ins->ChangePopup(MenuPopup::None); });
    return root->AddComponent<PopupGift>();
}
