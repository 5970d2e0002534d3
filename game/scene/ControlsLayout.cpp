/*
 * The controls page is built from a table of actions, one row for each, with a caption and a chip
 * that shows the keys. Pressing a chip calls Listen with that row's action, and the page finds the
 * text to rewrite through its rows list. The footer buttons call Back and ResetDefaults on the
 * same page. The settings panel is not changed here; the page just receives a pointer to it.
 */
#include "game/scene/ControlsLayout.h"

#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/UIText.h"
#include "game/scene/UiKit.h"
#include "game/screens/ControlsPage.h"
#include "game/screens/EntryMotion.h"

using engine::Action;
using uistyle::Palette;
using uistyle::TypeScale;

namespace {

constexpr engine::Vec2 kPanelSize{600, 1000};
constexpr float kFirstRowY = 370;
// A row is 76 high, so this step leaves a gap of 10 between rows.
constexpr float kRowStep = 86;
constexpr engine::Vec2 kRowSize{540, 76};
constexpr engine::Vec2 kKeySize{270, 60};
// The chip spans x -13 to 257 within a row that ends at 270. The caption's box ends at -28, so the
// two stay 15 apart.
constexpr float kKeyX = 122;
constexpr float kMessageY = -330;
constexpr float kButtonsY = -420;
constexpr engine::Vec2 kFooterButton{250, 100};
// Measured between centres: two buttons 250 wide at x -135 and 135 leave 20 between them.
constexpr float kFooterGap = 270;

// Array order is the order on screen, from the top. The eighth row stands at 370 - 7 * 86 = -232;
// a ninth would stand at -318 and run into the message at -330, so a new action needs new spacing
// too.
constexpr Action kRows[] = {Action::Throw,      Action::Back,       Action::Pause,    Action::Mute,
                            Action::Fullscreen, Action::Screenshot, Action::PageLeft, Action::PageRight};

}  // namespace

ControlsPage* ControlsLayout::Build(UiKit& kit, engine::GameObject* popupRoot, engine::GameObject* settingsPanel) {
    UiBuilder& b = kit.builder();
    auto* panel = kit.Panel(popupRoot, "ControlsPanel", {0, 0}, kPanelSize);
    auto* ribbon = kit.Box(panel, "Ribbon", {0, kPanelSize.y / 2}, {kPanelSize.x * 0.72f, 96}, Palette::kTeal, 28);
    kit.Box(ribbon, "RibbonShine", {0, 16}, {kPanelSize.x * 0.72f - 20, 34}, {1, 1, 1, 0.15f}, 16);
    kit.Title(ribbon, "Title", L("controls.title"), {0, 0}, TypeScale::kHeading, Palette::kCream, kPanelSize.x * 0.7f);
    auto* page = panel->AddComponent<ControlsPage>();
    page->settingsPanel = settingsPanel;
    float y = kFirstRowY;
    for (Action action : kRows) {
        // The action's name goes into the names of the row and its button, which keeps them
        // distinct under one panel.
        const std::string name = engine::KeyBindings::ActionName(action);
        auto* row = kit.Box(panel, name + "Row", {0, y}, kRowSize, Palette::kPanelInset, 24);
        b.Text(row, "Caption", L(ControlsPage::CaptionKey(action)), {-143, 0}, TypeScale::kCaption, Palette::kCream,
               engine::TextAlign::Left, 230);
        // The key chip is the button: press it, then the new key.
        auto look = UiKit::RoleLook("", "", Palette::kSlate, kKeySize);
        auto* chip = kit.Button(row, "btnBind" + name, look, {kKeyX, 0}, [page, action] { page->Listen(action); });
        // A chip is read, not pressed for its look: no shine stripe under its keys, which
        // are set in the caption size.
        engine::GameObject* face = chip->gameObject().FindChild("Face");
        if (engine::GameObject* shine = face ? face->FindChild("Shine") : nullptr) shine->SetActive(false);
        auto* keys = kit.Title(face, "txtKeys", "", {0, 0}, TypeScale::kCaption, Palette::kGold, kKeySize.x - 20);
        // The action and its text are stored as a pair, so the page can update a label without
        // knowing the row's position.
        page->rows.push_back({action, keys});
        y -= kRowStep;
    }
    page->message = kit.Title(panel, "txtMessage", L("controls.hint"), {0, kMessageY}, TypeScale::kSmall,
                              Palette::kCream, kPanelSize.x - 40);
    // Two buttons of one size; the reset's long label on two lines at the same size as BACK.
    kit.Button(panel, "btnBack", UiKit::RoleLook("icon_back", L("common.back"), Palette::kSlate, kFooterButton),
               {-kFooterGap / 2, kButtonsY}, [page] { page->Back(); });
    auto reset = UiKit::RoleLook("", L("controls.reset"), Palette::kOrange, kFooterButton);
    reset.fontSize = TypeScale::kCaption + 2;
    kit.Button(panel, "btnResetControls", reset, {kFooterGap / 2, kButtonsY}, [page] { page->ResetDefaults(); });
    panel->AddComponent<EntryMotion>()->kind = EntryMotion::Kind::Pop;
    // The page starts closed on its own account, so opening the settings popup does not bring it
    // up.
    panel->SetActive(false);
    return page;
}
