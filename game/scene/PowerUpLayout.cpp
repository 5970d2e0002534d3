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
#include "game/scene/UiBuilder.h"
#include "game/screens/UI.h"

namespace {

constexpr int kEntries = 6;
constexpr int kColumns = 2;
constexpr engine::Vec2 kCardSize{318, 236};
constexpr float kCardStepX = 338;
constexpr float kCardStepY = 246;
constexpr float kGridTopY = 240;
// The groups slide in from beyond the screen's edges.
constexpr float kSlideFrom = 760;

const engine::Color kGold = UiBuilder::Hex(0xffc940);
const engine::Color kBackdrop = UiBuilder::Hex(0x151a2e, 0.97f);
const engine::Color kMuted = UiBuilder::Hex(0xa9b3cf);
const engine::Color kGreen = UiBuilder::Hex(0x3fbf5f);
const engine::Color kGrey = UiBuilder::Hex(0x4a5168);
const engine::Color kBlue = UiBuilder::Hex(0x3b8fe0);
const engine::Color kShade = UiBuilder::Hex(0x0a0c16, 0.8f);

engine::RectTransform* RectOf(engine::GameObject* obj) { return obj->GetComponent<engine::RectTransform>(); }

void Group(UIPowerUp* screen, engine::GameObject* group, engine::Vec2 from) {
    engine::RectTransform* rt = RectOf(group);
    screen->groupItem.push_back(rt);
    screen->posEnd.push_back(rt->anchoredPosition);
    screen->posBegin.push_back(rt->anchoredPosition + from);
}

void BuildHeader(UiBuilder& b, engine::GameObject* root, UIPowerUp* screen) {
    auto* header = b.Rect(root, "groupHeader", {0, 446}, {720, 200});
    b.Text(header, "Title", "POWER-UPS", {0, 40}, 70, kGold);
    screen->txtLevel = b.Text(header, "txtLevel", "LEVEL 0", {-250, -42}, 34, engine::Color::White(),
                              engine::TextAlign::Left, 180);
    auto* bar = b.Rect(header, "expSlider", {70, -42}, {420, 30});
    b.Image(bar, "Back", "ui_button", {0, 0}, {420, 30}, UiBuilder::Hex(0x0d1020));
    auto* fill = b.Image(bar, "Fill", "ui_button", {-210, 0}, {420, 30}, kBlue);
    RectOf(&fill->gameObject())->pivot = {0, 0.5f};
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->fillRect = RectOf(&fill->gameObject());
    screen->expSlider = slider;
    Group(screen, header, {0, kSlideFrom * 0.4f});
}

ItemPowerup* BuildCard(UiBuilder& b, engine::GameObject* grid, UIPowerUp* screen, int index) {
    const int col = index % kColumns, row = index / kColumns;
    engine::Vec2 pos{(col - 0.5f) * kCardStepX, kGridTopY - row * kCardStepY};
    auto* card = b.Rect(grid, "itemPower" + std::to_string(index), pos, kCardSize);
    auto* item = card->AddComponent<ItemPowerup>();
    item->screen = screen;
    b.Image(card, "Face", "ui_card", {0, 0}, kCardSize);
    item->loePartical = &b.Image(card, "loePartical", "reward_glow", {0, 26}, {260, 260})->gameObject();
    auto* burst = item->loePartical->AddComponent<RewardPop>();
    burst->startScale = 0.2f;
    burst->popSeconds = 0.5f;
    burst->spinDegreesPerSecond = 60;
    item->loePartical->SetActive(false);
    b.Image(card, "Bubble", "ui_bubble", {0, 26}, {138, 138});
    item->imageItem = b.Image(card, "imageItem", "", {0, 26}, {120, 120});
    item->imageItemLock = b.Image(card, "imageItemLock", "ui_lock", {0, 28}, {64, 75});
    item->txtDescription = b.Text(card, "txtDescription", "", {0, -82}, 30, engine::Color::White(),
                                  engine::TextAlign::Center, kCardSize.x - 20);
    // The whole card opens the detail popup once the power-up is unlocked.
    auto* popup = b.Rect(card, "btnPowerInfo" + std::to_string(index), {0, 0}, kCardSize);
    popup->AddComponent<engine::Button>()->onClick = [item] { item->PopupPower(); };
    b.Image(popup, "InfoDot", "ui_dot", {126, 88}, {40, 40}, kBlue);
    b.Text(popup, "InfoMark", "i", {126, 88}, 30, engine::Color::White(), engine::TextAlign::Center, 40);
    item->buttonPopup = popup;
    return item;
}

void BuildFooter(UiBuilder& b, engine::GameObject* root, UIPowerUp* screen) {
    auto* footer = b.Rect(root, "groupFooter", {0, -478}, {720, 200});
    auto* upgrade = b.Button(footer, "btnUpgrade", "", {0, 20}, {470, 104}, kGreen, [screen] { screen->Upgrade(); });
    b.Text(&upgrade->gameObject(), "Label", "UPGRADE", {-70, 0}, 46, engine::Color::White(), engine::TextAlign::Center,
           240);
    b.Image(&upgrade->gameObject(), "Apple", "apple", {92, 2}, {48, 48});
    b.Text(&upgrade->gameObject(), "Cost", std::to_string(UIPowerUp::kUpgradeCost), {168, 0}, 40, kGold,
           engine::TextAlign::Center, 110);
    auto* locked = b.Image(footer, "btnUpgradeLocked", "ui_button", {0, 20}, {470, 104}, kGrey);
    b.Image(&locked->gameObject(), "Lock", "ui_lock", {-176, 2}, {44, 52});
    b.Text(&locked->gameObject(), "Label", "UPGRADES AT LEVEL " + std::to_string(UIPowerUp::kUpgradeLevel),
           {24, 0}, 34, kMuted, engine::TextAlign::Center, 400);
    screen->btnUngrage = {&upgrade->gameObject(), &locked->gameObject()};
    b.Button(footer, "btnPowerBack", "BACK", {0, -92}, {240, 66}, kGrey, [] {
        if (!UI::ins) return;
        UI::ins->Click();
        UI::ins->ChangeUI(MenuUI::Home);
    });
    Group(screen, footer, {0, -kSlideFrom * 0.5f});
}

void BuildPopup(UiBuilder& b, engine::GameObject* root, UIPowerUp* screen) {
    auto* panel = b.Fill(root, "panelPopup");
    auto* shade = b.Image(panel, "Shade", "ui_white", {0, 0}, {720, 1280}, kShade);
    shade->raycastTarget = true;
    shade->gameObject().AddComponent<engine::Button>()->onClick = [screen] { screen->HidePopup(); };
    auto* popup = b.Rect(panel, "popupPowerup", {0, 40}, {600, 620});
    b.Image(popup, "Panel", "ui_panel_popup", {0, 0}, {600, 620}, UiBuilder::Hex(0x2a3558))->raycastTarget = true;
    b.Image(popup, "Glow", "reward_glow", {0, 170}, {300, 300});
    screen->iconPower = b.Image(popup, "iconPower", "", {0, 170}, {150, 150});
    screen->namePower = b.Text(popup, "namePower", "", {0, 50}, 50, kGold, engine::TextAlign::Center, 560);
    screen->ratePower = b.Text(popup, "ratePower", "", {0, -10}, 40, engine::Color::White(),
                               engine::TextAlign::Center, 560);
    screen->description = b.Text(popup, "description", "", {0, -110}, 28, kMuted, engine::TextAlign::Center, 540);
    b.Button(popup, "btnClosePopup", "OK", {0, -250}, {240, 84}, kBlue, [screen] { screen->HidePopup(); });
    screen->popupPowerup = RectOf(popup);
    screen->panelPopup = panel;
    screen->descriptionColumns = 32;
    panel->SetActive(false);
}

}  // namespace

UIPowerUp* PowerUpLayout::Build(UiBuilder& b, engine::GameObject* canvas) {
    auto* root = b.Fill(canvas, "UIPowerUp");
    auto* screen = root->AddComponent<UIPowerUp>();
    b.Image(root, "Backdrop", "ui_white", {0, -60}, {720, 1160}, kBackdrop)->raycastTarget = true;
    BuildHeader(b, root, screen);
    auto* grid = b.Rect(root, "groupItems", {0, 0}, {720, 800});
    for (int i = 0; i < kEntries; ++i) screen->itemPower.push_back(BuildCard(b, grid, screen, i));
    Group(screen, grid, {kSlideFrom, 0});
    auto* ring = b.Image(grid, "selectRing", "ui_card_ring", {0, 0}, {kCardSize.x + 22, kCardSize.y + 22});
    screen->selectRing = RectOf(&ring->gameObject());
    ring->gameObject().SetActive(false);
    BuildFooter(b, root, screen);
    BuildPopup(b, root, screen);
    root->SetActive(false);
    return screen;
}
