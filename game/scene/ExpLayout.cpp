/*
 * The experience popup has a card with a level bar and, under it, a level-up panel that is hidden
 * separately. ExpPopup and ExpPopupLabels receive the parts that change; the bars are afterwards
 * handed from ExpPopup to LevelSystem, which moves them. The OK button goes straight to
 * LevelSystem and not through the popup. The shade comes first, so that card and panel lie above
 * it.
 */
#include "game/scene/ExpLayout.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputGuard.h"
#include "engine/RectTransform.h"
#include "engine/Slider.h"
#include "engine/UIImage.h"
#include "game/data/LevelSystem.h"
#include "game/scene/UiKit.h"
#include "game/screens/ExpPopup.h"
#include "game/screens/ExpPopupLabels.h"

using uistyle::Palette;
using uistyle::TypeScale;

namespace {

// The card spans y 85 to 415 and the panel -510 to 10. The panel's ribbon rises to 58, so 27 is
// left between it and the card.
constexpr engine::Vec2 kCardPos{0, 250};
constexpr engine::Vec2 kCardSize{600, 330};
constexpr engine::Vec2 kBarSize{500, 40};
constexpr float kBarY = -50;
constexpr engine::Vec2 kPanelPos{0, -250};
constexpr engine::Vec2 kPanelSize{600, 520};
constexpr float kIconSize = 170;

// A bar whose fill grows from its left end.
engine::Slider* Bar(UiKit& kit, engine::GameObject* parent, const char* name, engine::Color fill) {
    auto* bar = kit.builder().Rect(parent, name, {0, kBarY}, kBarSize);
    // A radius of half the height, 20 of 40, gives round ends.
    auto* fillObj = kit.Box(bar, "Fill", {-kBarSize.x / 2, 0}, kBarSize, fill, int(kBarSize.y / 2));
    auto* rect = fillObj->GetComponent<engine::RectTransform>();
    // With the pivot at its left edge, a fill placed at x -250 covers -250 to 250 and grows to the
    // right. A centred pivot would make it grow both ways and stick out of the track.
    rect->pivot = {0, 0.5f};
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->fillRect = rect;
    return slider;
}

void BuildCard(UiKit& kit, engine::GameObject* root, ExpPopup* popup) {
    auto* card = kit.Panel(root, "ExpCard", kCardPos, kCardSize);
    // Wide enough for its lettering: "BOSS DEFEATED!" is the longest ribbon title.
    auto* ribbon = kit.Box(card, "Ribbon", {0, kCardSize.y / 2}, {520, 96}, Palette::kPurple, 28);
    kit.Box(ribbon, "RibbonShine", {0, 16}, {500, 34}, {1, 1, 1, 0.15f}, 16);
    kit.Title(ribbon, "Title", L("common.boss_defeated"), {0, 0}, TypeScale::kHeading - 8, Palette::kCream, 500);

    auto* labels = card->AddComponent<ExpPopupLabels>();
    // The box spans x -250 to 50 and the one for txtExp -50 to 250, so with these alignments the
    // texts start and end exactly with the bar. The boxes overlap by 100 in the middle, where two
    // long texts would meet.
    labels->txtLevel = kit.Title(card, "txtLevel", L("common.level_n", {{"level", "1"}}), {-100, 40}, TypeScale::kHeading, Palette::kGold, 300);
    labels->txtLevel->align = engine::TextAlign::Left;
    labels->txtExp = kit.Title(card, "txtExp", "0 / 100", {100, 36}, TypeScale::kBody, Palette::kCream, 300);
    labels->txtExp->align = engine::TextAlign::Right;
    // The inset track, then the two bars LevelSystem drives: the back one stays full
    // and faint, the front one is the experience.
    kit.Box(card, "Track", {0, kBarY}, kBarSize + engine::Vec2{12, 12}, Palette::kPanelInset, int(kBarSize.y / 2) + 6);
    // The bars have the same place and size, and the track is 12 larger each way, which shows as a
    // rim of 6. Building the front bar last puts it over the back one.
    popup->expBack = Bar(kit, card, "expBack", uistyle::WithAlpha(Palette::kPurple, 0.25f));
    popup->expBack->value = 1;
    // No range is set here: the scene gives this bar its maximum and value when it connects
    // LevelSystem.
    popup->expFront = Bar(kit, card, "expFront", Palette::kGold);
    kit.builder().Text(card, "Caption", L("exp.hint"), {0, -115}, TypeScale::kSmall,
                       Palette::kMuted);

    auto* badge = kit.builder().Rect(card, "sparkDoubleExp", {210, 120}, {150, 150});
    kit.builder().Image(badge, "Glow", "ui_dot", {0, 0}, {150, 150}, uistyle::WithAlpha(Palette::kGold, 0.30f));
    kit.Box(badge, "Base", {0, -4}, {130, 64}, uistyle::Darker(Palette::kGreen, 0.6f), 32);
    kit.Box(badge, "Face", {0, 0}, {130, 64}, Palette::kGreen, 32);
    kit.Title(badge, "Label", L("exp.double"), {0, 0}, TypeScale::kCaption + 4, Palette::kCream, 130);
    // The tilt is on the parent, so glow, plate and label turn together.
    badge->transform.localRotation = -12;
    popup->sparkDoubleExp = badge;
    // The badge is hidden by default and has to be switched on for a boss that gives double
    // experience.
    badge->SetActive(false);
}

void BuildLevelUp(UiKit& kit, engine::GameObject* root, ExpPopup* popup) {
    auto* panel = kit.Panel(root, "levelUp", kPanelPos, kPanelSize);
    auto* ribbon = kit.Box(panel, "Ribbon", {0, kPanelSize.y / 2}, {460, 96}, Palette::kGold, 28);
    kit.Box(ribbon, "RibbonShine", {0, 16}, {440, 34}, {1, 1, 1, 0.2f}, 16);
    kit.Title(ribbon, "Title", L("exp.level_up"), {0, 0}, TypeScale::kHeading, Palette::kCream, 440);

    UiBuilder& b = kit.builder();
    b.Image(panel, "IconGlow", "ui_dot", {0, 110}, {250, 250}, uistyle::WithAlpha(Palette::kGold, 0.16f));
    b.Image(panel, "IconRing", "ui_ring", {0, 110}, {220, 220}, uistyle::WithAlpha(Palette::kCream, 0.25f));
    // This sprite is a starting one; the granted power-up's picture and description go in through
    // the popup's fields.
    popup->imageItem = b.Image(panel, "imageItem", "item_0", {0, 110}, {kIconSize, kIconSize});
    popup->txtPowerUp = kit.Title(panel, "txtPowerUp", L("exp.power_up_unlock"), {0, -30}, TypeScale::kBody + 4,
                                  Palette::kCream, 560);
    popup->txtDescription = kit.Title(panel, "txtDescription", "", {0, -90}, TypeScale::kBody, Palette::kGold, 560);
    auto* ok = kit.Button(panel, "btnOK", UiKit::RoleLook("icon_play", L("common.ok"), Palette::kGreen, {300, 110}),
                          {0, -185}, [] {
                              // LevelSystem is looked up at the press and not captured, since
                              // Build is not given one. Without a level system the press does
                              // nothing.
                              if (LevelSystem::ins) LevelSystem::ins->OK();
                          });
    ok->defaultFocus = true;
    popup->levelUp = panel;
    // The panel has its own switch inside the hidden root, so activating the root shows the card
    // alone.
    panel->SetActive(false);
}

}  // namespace

ExpPopup* ExpLayout::Build(UiKit& kit, engine::GameObject* parent) {
    auto* root = kit.builder().Fill(parent, "ExpPopup");
    auto* popup = root->AddComponent<ExpPopup>();
    root->AddComponent<engine::InputGuard>();
    // The game behind stays in sight, dimmed; the shade keeps taps off it.
    kit.builder().Image(root, "Shade", "ui_white", {0, 0}, {720, 1280}, Palette::kShade)->raycastTarget = true;
    // The card and the panel do not depend on each other, but both store their parts in the popup,
    // which must therefore exist first.
    BuildCard(kit, root, popup);
    BuildLevelUp(kit, root, popup);
    root->SetActive(false);
    return popup;
}
