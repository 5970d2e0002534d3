/*
 * Builds the power-up screen: a header with level and progress, a grid of cards, a footer with the
 * upgrade button, and a detail popup. UIPowerUp is created first, because each builder stores its
 * parts in it and the buttons capture it. Header, grid and footer are also registered as sliding
 * groups, each with a start and an end position. The popup stays outside those groups and is built
 * last. Both the popup and the whole screen are left inactive.
 */
#include "game/scene/PowerUpLayout.h"

#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Slider.h"
#include "engine/UIImage.h"
#include "game/rewards/ItemPowerup.h"
#include "game/rewards/RewardPop.h"
#include "game/rewards/UIPowerUp.h"
#include "game/scene/UiKit.h"
#include "game/screens/Toast.h"
#include "game/screens/UI.h"

namespace {

// Six entries in two columns make three rows. The steps leave gaps of 20 across (338 - 318) and 10
// down (246 - 236). The last row is centred at 220 - 2 * 246 = -272, so its cards end at -390,
// just above the footer, which starts at -400.
constexpr int kEntries = 6;
constexpr int kColumns = 2;
constexpr engine::Vec2 kCardSize{318, 236};
constexpr float kCardStepX = 338;
constexpr float kCardStepY = 246;
constexpr float kGridTopY = 220;
// The groups slide in from beyond the screen's edges.
constexpr float kSlideFrom = 760;

using uistyle::Palette;
using uistyle::TypeScale;
constexpr engine::Color kBackdrop = uistyle::Hex(0x151a2e, 0.97f);

engine::RectTransform* RectOf(engine::GameObject* obj) { return obj->GetComponent<engine::RectTransform>(); }

// Each caller picks the spin and the starting scale; the duration is the same for all of them.
void Pop(engine::GameObject* obj, float spin, float startScale) {
    auto* pop = obj->AddComponent<RewardPop>();
    pop->spinDegreesPerSecond = spin;
    pop->startScale = startScale;
    pop->popSeconds = 0.45f;
}

// Adds one entry to three parallel lists, so index n means the same group in each. The position
// the group has now becomes its end position, so place it before calling this. For the header, {0,
// 398} is the end and {-760, 398} the start.
void Group(UIPowerUp* screen, engine::GameObject* group, engine::Vec2 from) {
    engine::RectTransform* rt = RectOf(group);
    screen->groupItem.push_back(rt);
    screen->posEnd.push_back(rt->anchoredPosition);
    screen->posBegin.push_back(rt->anchoredPosition + from);
}

void BuildHeader(UiKit& kit, engine::GameObject* root, UIPowerUp* screen) {
    UiBuilder& b = kit.builder();
    auto* header = b.Rect(root, "groupHeader", {0, 398}, {720, 80});
    kit.Box(header, "Strip", {0, 0}, {660, 64}, Palette::kPanelInset, 32);
    screen->txtLevel = b.Text(header, "txtLevel", L("common.level_n", {{"level", "1"}}), {-214, 0}, TypeScale::kCaption + 2, Palette::kCream,
                              engine::TextAlign::Center, 190);
    auto* bar = b.Rect(header, "expSlider", {90, 0}, {400, 26});
    kit.Box(bar, "Back", {0, 0}, {400, 26}, uistyle::Hex(0x0b0e1a), 13);
    engine::GameObject* fill = kit.Box(bar, "Fill", {-200, 0}, {400, 26}, Palette::kBlue, 13);
    // The pivot moves to the middle of the left edge, and x = -200 is the left end of the 400 wide
    // bar. The fill therefore starts at that end, and a change in its width shows only on the
    // right. With a centred pivot it would shrink from both sides.
    RectOf(fill)->pivot = {0, 0.5f};
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->fillRect = RectOf(fill);
    screen->expSlider = slider;
    Group(screen, header, {-kSlideFrom, 0});
}

// Makes one card and returns its item, which the caller must add to itemPower in index order.
// Example: index 3 gives column 1 and row 1, so x = 0.5 * 338 = 169 and y = 220 - 246 = -26.
ItemPowerup* BuildCard(UiBuilder& b, engine::GameObject* grid, UIPowerUp* screen, int index) {
    const int col = index % kColumns, row = index / kColumns;
    engine::Vec2 pos{(col - 0.5f) * kCardStepX, kGridTopY - row * kCardStepY};
    auto* card = b.Rect(grid, "itemPower" + std::to_string(index), pos, kCardSize);
    auto* item = card->AddComponent<ItemPowerup>();
    item->screen = screen;
    b.Image(card, "Face", "ui_card", {0, 0}, kCardSize);
    // Created between the face and the bubble, so the glow lies over the card but behind the icon.
    // It starts hidden, and the item holds the object to switch it on.
    item->loePartical = &b.Image(card, "loePartical", "reward_glow", {0, 26}, {260, 260})->gameObject();
    Pop(item->loePartical, 60, 0.2f);
    item->loePartical->SetActive(false);
    b.Image(card, "Bubble", "ui_bubble", {0, 26}, {138, 138});
    item->imageItem = b.Image(card, "imageItem", "", {0, 26}, {120, 120});
    item->imageItemLock = b.Image(card, "imageItemLock", "ui_lock", {0, 28}, {64, 75});
    // A locked card says how it opens: it is the lock's button (shown with the lock).
    auto* lockButton = item->imageItemLock->gameObject().AddComponent<engine::Button>();
    lockButton->onClick = [] { Toast::Say(Tr(ItemPowerup::kLockedHint)); };
    item->txtDescription = b.Text(card, "txtDescription", "", {0, -82}, TypeScale::kCaption, Palette::kCream,
                                  engine::TextAlign::Center, kCardSize.x - 20);
    // The whole card opens the detail popup once the power-up is unlocked.
    auto* popup = b.Rect(card, "btnPowerInfo" + std::to_string(index), {0, 0}, kCardSize);
    // The click captures the item by pointer; both sit on the same card, so they go away together.
    popup->AddComponent<engine::Button>()->onClick = [item] { item->PopupPower(); };
    b.Image(popup, "InfoDot", "ui_dot", {126, 88}, {40, 40}, Palette::kBlue);
    b.Text(popup, "InfoMark", "i", {126, 88}, 30, engine::Color::White(), engine::TextAlign::Center, 40);
    // The item gets the whole rectangle, info dot and mark included, so switching this one object
    // takes the tap area and its hint along.
    item->buttonPopup = popup;
    return item;
}

void BuildFooter(UiKit& kit, engine::GameObject* root, UIPowerUp* screen) {
    UiBuilder& b = kit.builder();
    auto* footer = b.Rect(root, "groupFooter", {0, -500}, {720, 200});
    auto look = UiKit::RoleLook("icon_power", L("powerup.upgrade"), Palette::kGreen, {480, 112});
    // The caption takes the price from the same constant that UIPowerUp offers, so the text
    // follows when the cost changes.
    look.caption = L("powerup.random_for", {{"apples", std::to_string(UIPowerUp::kUpgradeCost)}});
    auto* upgrade = kit.Button(footer, "btnUpgrade", look, {0, 20}, [screen] { screen->Upgrade(); });
    // The locked look is no button: focus and taps pass it by.
    auto* locked = kit.Box(footer, "btnUpgradeLocked", {0, 20}, {480, 112}, Palette::kSlate, 30);
    b.Image(locked, "Lock", "ui_lock", {-192, 2}, {44, 52});
    // The label shows the constant plus one: a kUpgradeLevel of 4 would read as level 5.
    b.Text(locked, "Label", L("powerup.upgrades_at", {{"level", std::to_string(UIPowerUp::kUpgradeLevel + 1)}}), {28, 0},
           TypeScale::kCaption, Palette::kMuted, engine::TextAlign::Center, 380);
    // Two looks share one place and size, so only one should show at a time. The order matters to
    // whoever indexes the list: the working button first, the locked look second.
    screen->btnUngrage = {&upgrade->gameObject(), locked};
    Group(screen, footer, {0, -kSlideFrom * 0.5f});
}

void BuildPopup(UiKit& kit, engine::GameObject* root, UIPowerUp* screen) {
    UiBuilder& b = kit.builder();
    UiKit::Popup frame = kit.PopupFrame(root, "panelPopup", L("powerup.popup_title"), {580, 620}, Palette::kPurple);
    engine::GameObject* popup = frame.panel;
    RectOf(popup)->anchoredPosition = {0, 20};
    Pop(&b.Image(popup, "Glow", "reward_glow", {0, 150}, {300, 300})->gameObject(), 30, 0.6f);
    screen->iconPower = b.Image(popup, "iconPower", "", {0, 150}, {150, 150});
    screen->namePower = kit.Title(popup, "namePower", "", {0, 36}, TypeScale::kHeading - 6, Palette::kGold, 540);
    screen->ratePower = b.Text(popup, "ratePower", "", {0, -26}, TypeScale::kBody + 4, Palette::kCream,
                               engine::TextAlign::Center, 540);
    screen->description = b.Text(popup, "description", "", {0, -124}, TypeScale::kCaption, Palette::kMuted,
                                 engine::TextAlign::Center, 520);
    kit.Button(popup, "btnClose", UiKit::RoleLook("", L("common.ok"), Palette::kBlue, {240, 90}), {0, -250},
               [screen] { screen->HidePopup(); });
    screen->popupPowerup = RectOf(popup);
    // The screen keeps both parts: popupPowerup is the panel's rectangle, panelPopup the root
    // around it. Hiding the root hides the panel with it.
    auto* panel = frame.root;
    screen->panelPopup = panel;
    screen->descriptionColumns = 26;
    panel->SetActive(false);
}

}  // namespace

UIPowerUp* PowerUpLayout::Build(UiKit& kit, engine::GameObject* parent) {
    UiBuilder& b = kit.builder();
    auto* root = b.Fill(parent, "UIPowerUp");
    auto* screen = root->AddComponent<UIPowerUp>();
    // The top strip stays clear for the apple counter above.
    b.Image(root, "Backdrop", "ui_white", {0, -65}, {720, 1230}, kBackdrop)->raycastTarget = true;
    kit.ScreenFrame(root, "Frame", L("powerup.title"), Palette::kPurple, [] {
        // The pointer is checked at the moment of the click, so a missing UI makes the button do
        // nothing.
        if (UI::ins) UI::ins->ChangeUI(MenuUI::Home);
    });
    BuildHeader(kit, root, screen);
    auto* grid = b.Rect(root, "groupItems", {0, 0}, {720, 800});
    for (int i = 0; i < kEntries; ++i) screen->itemPower.push_back(BuildCard(b, grid, screen, i));
    Group(screen, grid, {kSlideFrom, 0});
    // Made after the cards, so it is drawn over them, and 11 larger on each side. As a child of
    // the grid it shares the cards' coordinates and slides in with them.
    auto* ring = b.Image(grid, "selectRing", "ui_card_ring", {0, 0}, {kCardSize.x + 22, kCardSize.y + 22});
    screen->selectRing = RectOf(&ring->gameObject());
    ring->gameObject().SetActive(false);
    BuildFooter(kit, root, screen);
    BuildPopup(kit, root, screen);
    root->SetActive(false);
    return screen;
}
