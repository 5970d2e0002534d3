#include "game/scene/QuitConfirmLayout.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/UIText.h"
#include "game/scene/UiKit.h"
#include "game/screens/QuitConfirm.h"

using uistyle::Palette;

namespace {
constexpr engine::Vec2 kPanelSize{660, 330};
// The question is longer than a popup's usual one-word title: a size down so it stays on
// its ribbon.
constexpr float kTitleSize = uistyle::TypeScale::kHeading - 16;
constexpr engine::Vec2 kButtonSize{200, 100};
constexpr float kButtonGap = 240;
constexpr float kButtonsY = -50;
}  // namespace

QuitConfirm* QuitConfirmLayout::Build(UiKit& kit, engine::GameObject* parent) {
    UiKit::Popup popup = kit.PopupFrame(parent, "QuitConfirm", L("quit.title"), kPanelSize, Palette::kRed);
    auto* confirm = popup.root->AddComponent<QuitConfirm>();
    if (engine::GameObject* ribbon = popup.panel->FindChild("Ribbon"))
        if (engine::GameObject* title = ribbon->FindChild("Title")) title->GetComponent<engine::UIText>()->fontSize = kTitleSize;
    kit.builder().Text(popup.panel, "txtQuestion", L("quit.saved"), {0, 60}, uistyle::TypeScale::kCaption,
                       Palette::kMuted);
    // Enter quits (the player asked to); Esc or No stays.
    kit.Button(popup.panel, "btnYes", UiKit::RoleLook("", L("common.yes"), Palette::kRed, kButtonSize), {-kButtonGap / 2, kButtonsY},
               [confirm] { confirm->Yes(); })
        ->defaultFocus = true;
    kit.Button(popup.panel, "btnNo", UiKit::RoleLook("", L("common.no"), Palette::kGreen, kButtonSize), {kButtonGap / 2, kButtonsY},
               [confirm] { confirm->No(); });
    popup.root->SetActive(false);
    return confirm;
}
