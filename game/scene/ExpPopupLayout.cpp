/*
 * Builds an experience popup directly with UiBuilder and ties it to the LevelSystem it is given.
 * The bars are stored in the level system rather than in the popup, while the badge and the
 * level-up parts go to the popup. The front bar copies its limit and value from the level system
 * during Build, so those must be set beforehand. The link runs both ways: the level system gets
 * the popup, and the OK button calls the level system.
 */
#include "game/scene/ExpPopupLayout.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Slider.h"
#include "engine/UIImage.h"
#include "game/data/LevelSystem.h"
#include "game/scene/UiBuilder.h"
#include "game/screens/ExpPopup.h"
#include "game/screens/ExpPopupLabels.h"

namespace {

const engine::Color kGold = UiBuilder::Hex(0xffc940);
const engine::Color kGreen = UiBuilder::Hex(0x3fbf5f);
const engine::Color kBarBack = UiBuilder::Hex(0x11151f);
const engine::Color kShade = UiBuilder::Hex(0x10131c, 0.7f);
const engine::Color kPanel = UiBuilder::Hex(0x263046, 0.97f);

constexpr engine::Vec2 kBarSize{480, 34};

engine::Slider* Bar(UiBuilder& b, engine::GameObject* parent, const char* name, engine::Vec2 pos,
                    engine::Color fillColor) {
    auto* bar = b.Rect(parent, name, pos, kBarSize);
    auto* fill = b.Image(bar, "Fill", "ui_button", {-kBarSize.x / 2, 0}, kBarSize, fillColor);
    // The pivot on the left edge, together with the position at -240, makes the 480-wide fill
    // cover the bar exactly and grow from its left end.
    fill->gameObject().GetComponent<engine::RectTransform>()->pivot = {0, 0.5f};
    auto* slider = bar->AddComponent<engine::Slider>();
    // The slider drives this rectangle; the bar object itself has no image of its own, only the
    // fill.
    slider->fillRect = fill->gameObject().GetComponent<engine::RectTransform>();
    return slider;
}

void BuildLevelUpPanel(UiBuilder& b, engine::GameObject* root, ExpPopup* popup, LevelSystem& levels) {
    auto* panel = b.Rect(root, "levelUp", {0, -250}, {600, 470});
    // The panel takes raycasts so that a press on its face stops there.
    b.Image(panel, "Panel", "ui_panel_popup", {0, 0}, {600, 470}, kPanel)->raycastTarget = true;
    b.Text(panel, "Caption", "LEVEL UP!", {0, 180}, 60, kGold);
    popup->imageItem = b.Image(panel, "imageItem", "item_0", {0, 60}, {150, 150});
    popup->txtPowerUp = b.Text(panel, "txtPowerUp", "POWER-UP UNLOCK", {0, -48}, 40, engine::Color::White());
    popup->txtDescription = b.Text(panel, "txtDescription", "", {0, -100}, 36, kGold);
    // The callback keeps a reference to the level system, which must therefore outlive this
    // button.
    b.Button(panel, "btnOK", "OK", {0, -180}, {300, 90}, kGreen, [&levels] { levels.OK(); });
    popup->levelUp = panel;
    // Switched off separately from the root, so the popup can open with just the card.
    panel->SetActive(false);
}

}  // namespace

ExpPopup* ExpPopupLayout::Build(UiBuilder& b, engine::GameObject* parent, LevelSystem& levels) {
    auto* root = b.Fill(parent, "ExpPopup");
    auto* popup = root->AddComponent<ExpPopup>();
    b.Image(root, "Shade", "ui_white", {0, 0}, {720, 1280}, kShade)->raycastTarget = true;

    auto* card = b.Rect(root, "ExpCard", {0, 150}, {600, 300});
    b.Image(card, "Panel", "ui_panel_score", {0, 0}, {600, 300}, kPanel);
    b.Text(card, "Title", "BOSS DEFEATED!", {0, 95}, 54, kGold);
    auto* labels = card->AddComponent<ExpPopupLabels>();
    labels->txtLevel = b.Text(card, "txtLevel", "LEVEL 1", {-90, 20}, 38, engine::Color::White(),
                              engine::TextAlign::Left, 300);
    labels->txtExp = b.Text(card, "txtExp", "0 / 100", {90, 20}, 32, engine::Color::White(),
                            engine::TextAlign::Right, 300);
    // Both bars share one position; this one is made first and kept full, so it serves as the dark
    // track behind the gold one.
    levels.expBack = Bar(b, card, "expBack", {0, -40}, kBarBack);
    levels.expBack->value = 1;
    levels.expFront = Bar(b, card, "expFront", {0, -40}, kGold);
    // These are one-time copies. Later changes to the level system's numbers reach the bar only
    // when someone writes them to the slider again.
    levels.expFront->maxValue = levels.expNextLevel;
    levels.expFront->value = levels.currentExp;

    auto* badge = b.Image(card, "sparkDoubleExp", "ui_button", {200, -100}, {170, 60}, kGreen);
    b.Text(&badge->gameObject(), "Label", "x2 EXP", {0, 0}, 32, engine::Color::White());
    // The badge is an image with the label as its child, so the popup keeps the object and can
    // show or hide both at once.
    popup->sparkDoubleExp = &badge->gameObject();
    popup->sparkDoubleExp->SetActive(false);

    BuildLevelUpPanel(b, root, popup, levels);
    levels.expPopup = popup;
    root->SetActive(false);
    return popup;
}
