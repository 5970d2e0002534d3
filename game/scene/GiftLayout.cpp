#include "game/scene/GiftLayout.h"

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "game/rewards/GiftAnimation.h"
#include "game/rewards/PopupGift.h"
#include "game/scene/UiBuilder.h"

namespace {

const engine::Color kGold = UiBuilder::Hex(0xffc940);
const engine::Color kGreen = UiBuilder::Hex(0x3fbf5f);
const engine::Color kBlue = UiBuilder::Hex(0x3b8fe0);
const engine::Color kRed = UiBuilder::Hex(0xe0504a);
const engine::Color kBoxRed = UiBuilder::Hex(0xd8443c);
const engine::Color kBoxDark = UiBuilder::Hex(0xa82f2a);
const engine::Color kShade = UiBuilder::Hex(0x10131c, 0.8f);
const engine::Color kPanel = UiBuilder::Hex(0x263046, 0.97f);
const engine::Color kDim = UiBuilder::Hex(0x8a93a8);

constexpr engine::Vec2 kPanelSize{600, 860};
constexpr engine::Vec2 kBoxPos{0, 70};
constexpr engine::Vec2 kClaimSize{460, 112};
constexpr engine::Vec2 kLidClosed{0, 70};
constexpr engine::Vec2 kLidOpen{-30, 150};
// Home screen: the gift sits at the left, level with the settings button.
constexpr engine::Vec2 kHomeGiftPos{-290, 470};
constexpr engine::Vec2 kHomeGiftSize{104, 104};

// A gift box drawn from the UI shapes: body, lid and a gold ribbon across both.
void BuildBox(UiBuilder& b, engine::GameObject* parent, float size, engine::Color body, engine::Color lidColor,
              engine::Color ribbon, engine::RectTransform** lidOut) {
    b.Image(parent, "Body", "ui_panel", {0, -size * 0.12f}, {size * 0.86f, size * 0.7f}, body);
    b.Image(parent, "RibbonV", "ui_white", {0, -size * 0.12f}, {size * 0.14f, size * 0.7f}, ribbon);
    auto* lid = b.Rect(parent, "Lid", {0, size * 0.3f}, {size, size * 0.26f});
    b.Image(lid, "LidTop", "ui_panel", {0, 0}, {size, size * 0.26f}, lidColor);
    b.Image(lid, "RibbonLid", "ui_white", {0, 0}, {size * 0.14f, size * 0.26f}, ribbon);
    b.Image(lid, "BowL", "ui_ring", {-size * 0.14f, size * 0.2f}, {size * 0.26f, size * 0.2f}, ribbon);
    b.Image(lid, "BowR", "ui_ring", {size * 0.14f, size * 0.2f}, {size * 0.26f, size * 0.2f}, ribbon);
    if (lidOut) *lidOut = lid->GetComponent<engine::RectTransform>();
}

void BuildHomeSigns(UiBuilder& b, engine::GameObject* home, PopupGift* gift) {
    auto* open = b.Button(home, "btnGift", "", kHomeGiftPos, kHomeGiftSize, UiBuilder::Hex(0x000000, 0.0f),
                          [gift] { gift->ShowGift(); });
    BuildBox(b, &open->gameObject(), kHomeGiftSize.x * 0.8f, kBoxRed, kBoxDark, kGold, nullptr);
    b.Text(&open->gameObject(), "Caption", "FREE GIFT", {0, -kHomeGiftSize.y * 0.5f - 14}, 24, kGold);
    gift->btnGift[0] = &open->gameObject();

    auto* closed = b.Rect(home, "giftClosed", kHomeGiftPos, kHomeGiftSize);
    BuildBox(b, closed, kHomeGiftSize.x * 0.8f, kDim, UiBuilder::Hex(0x6c7488), UiBuilder::Hex(0xb8bfcc), nullptr);
    b.Text(closed, "Caption", "SOON", {0, -kHomeGiftSize.y * 0.5f - 14}, 24, kDim);
    gift->btnGift[1] = closed;

    auto* marker = b.Rect(home, "giftReady", {kHomeGiftPos.x + 42, kHomeGiftPos.y + 42}, {38, 38});
    b.Image(marker, "Dot", "ui_dot", {0, 0}, {38, 38}, kRed);
    b.Text(marker, "Mark", "!", {0, 0}, 28, engine::Color::White());
    gift->btnGift[2] = marker;
}

void BuildClaimAnimation(UiBuilder& b, engine::GameObject* panel, PopupGift* gift) {
    auto* box = b.Rect(panel, "GiftBox", kBoxPos, {220, 220});
    auto* anim = box->AddComponent<GiftAnimation>();
    anim->box = box->GetComponent<engine::RectTransform>();
    anim->lidClosed = kLidClosed;
    anim->lidOpen = kLidOpen;
    auto* burst = b.Rect(panel, "Burst", {kBoxPos.x, kBoxPos.y + 90}, {300, 200});
    anim->burst = burst->GetComponent<engine::RectTransform>();
    anim->burstGroup = b.Group(burst, 0);
    const engine::Vec2 apples[] = {{-110, 40}, {-50, 90}, {20, 110}, {90, 70}, {130, 10}, {-140, -20}};
    for (size_t i = 0; i < std::size(apples); ++i)
        b.Image(burst, "Apple" + std::to_string(i), "apple", apples[i], {56, 56});
    BuildBox(b, box, 220, kBoxRed, kBoxDark, kGold, &anim->lid);
    anim->lid->anchoredPosition = kLidClosed;
    gift->claimAnim = anim;
}

// A claim button: its caption at the left, the amount and an apple at the right.
engine::Button* ClaimButton(UiBuilder& b, engine::GameObject* panel, const char* name, const char* caption,
                            engine::Vec2 pos, engine::Color color, std::function<void()> onClick,
                            const char* amountName, engine::UIText** amount) {
    auto* button = b.Button(panel, name, "", pos, kClaimSize, color, std::move(onClick));
    engine::GameObject* obj = &button->gameObject();
    b.Text(obj, "Caption", caption, {-kClaimSize.x * 0.25f, 0}, 36, engine::Color::White());
    *amount = b.Text(obj, amountName, "+0",
                     {kClaimSize.x * 0.17f, 0}, 42, kGold, engine::TextAlign::Right, 150);
    b.Image(obj, "Apple", "apple", {kClaimSize.x * 0.5f - 56, 0}, {50, 50});
    return button;
}

}  // namespace

PopupGift* GiftLayout::Build(UiBuilder& b, engine::GameObject* canvas, engine::GameObject* home) {
    // The component's object stays active all run (it stores the time on pause and quit);
    // the popup itself is `panel`.
    auto* root = b.Fill(canvas, "PopupGift");
    auto* gift = root->AddComponent<PopupGift>();
    auto* panel = b.Fill(root, "Panel");
    gift->panel = panel;
    b.Image(panel, "Shade", "ui_white", {0, 0}, {720, 1280}, kShade)->raycastTarget = true;
    b.Image(panel, "Back", "ui_panel", {0, 0}, kPanelSize, kPanel)->raycastTarget = true;
    b.Text(panel, "Title", "FREE GIFT", {0, kPanelSize.y * 0.5f - 80}, 64, kGold);
    b.Text(panel, "Subtitle", "APPLES FOR YOUR TIME AWAY", {0, kPanelSize.y * 0.5f - 140}, 28, engine::Color::White());
    BuildClaimAnimation(b, panel, gift);

    auto* claim = ClaimButton(b, panel, "btnClaim", "CLAIM", {0, -170}, kGreen, [gift] { gift->StartClaim(); },
                              "txtCountApple", &gift->txtCountApple);
    auto* x3 = ClaimButton(b, panel, "btnClaimX3", "VIDEO X3", {0, -305}, kBlue, [gift] { gift->StartClaimX3(); },
                           "txtCountAppleX3", &gift->txtCountAppleX3);
    // Not pressable until the popup has settled (ShowGift turns them on).
    claim->interactable = false;
    x3->interactable = false;
    gift->btnClaim = {claim, x3};

    auto* more = b.Rect(panel, "moreAppleObj", {0, 300}, {520, 96});
    b.Image(more, "Back", "ui_button", {0, 0}, {520, 96}, kRed);
    b.Text(more, "Caption", "DOUBLE GIFT!", {0, 0}, 52, engine::Color::White());
    more->SetActive(false);
    gift->moreAppleObj = more;

    BuildHomeSigns(b, home, gift);
    panel->SetActive(false);
    return gift;
}
