/*
 * Builds the timed gift's popup and, when a home screen is given, the signs that stand for the
 * gift there. Build makes the PopupGift component first; the helpers then fill the window and
 * store the pieces it needs in its fields: the animation, the buttons, the amount texts and the
 * signs. The home screen must already have its bottom row, because the signs are made by wrapping
 * that row's gift button in a new slot, which then takes the button's place in home->botGroup. No
 * timing is done here: the buttons only call PopupGift, PopupUI or Toast.
 */
#include "game/scene/GiftLayout.h"

#include <functional>
#include <iterator>
#include <string>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/rewards/GiftAnimation.h"
#include "game/rewards/GiftMarker.h"
#include "game/rewards/PopupGift.h"
#include "game/scene/UiKit.h"
#include "game/data/MenuPopup.h"
#include "game/screens/PopupUI.h"
#include "game/screens/Toast.h"
#include "game/screens/UI.h"
#include "game/screens/UIHome.h"

using uistyle::Palette;
using uistyle::TypeScale;

namespace {

constexpr engine::Vec2 kPanelSize{600, 840};
constexpr engine::Vec2 kBoxPos{0, 150};
constexpr float kBoxSize = 230;
// The lid's two places, measured from the box's centre. The closed one repeats where BuildBox puts
// the lid, 230 * 0.3 = 69, so change the two together. The open one is 34 to the left and 78
// higher, at 147.
constexpr engine::Vec2 kLidClosed{0, kBoxSize * 0.3f};
constexpr engine::Vec2 kLidOpen{-34, kBoxSize * 0.3f + 78};
constexpr engine::Vec2 kClaimSize{440, 112};
// Both buttons are 112 high: the first covers -94 to -206 and the second -234 to -346, which
// leaves 28 between them and 74 down to the panel's edge at -420.
constexpr float kClaimY = -150;
constexpr float kClaimX3Y = -290;
constexpr engine::Color kBoxRed = uistyle::Hex(0xd8443c);
constexpr engine::Color kRibbon = Palette::kGold;

// A gift box made of rounded boxes: body, lid, a ribbon across both and a bow.
void BuildBox(UiKit& kit, engine::GameObject* parent, float size, engine::Color body, engine::Color ribbon,
              engine::RectTransform** lidOut) {
    // Measures are shares of `size`, apart from the ribbons' radius of 2 and the lid shade's drop
    // of 4, so the box keeps its shape when resized. At 230 this radius is int(18.4) = 18.
    const int r = int(size * 0.08f);
    kit.Box(parent, "BodyShade", {0, -size * 0.16f}, {size * 0.86f, size * 0.66f}, uistyle::Darker(body, 0.7f), r);
    kit.Box(parent, "Body", {0, -size * 0.13f}, {size * 0.86f, size * 0.62f}, body, r);
    kit.Box(parent, "RibbonV", {0, -size * 0.13f}, {size * 0.16f, size * 0.62f}, ribbon, 2);
    // The lid has its own rectangle, so moving it carries the bow and its piece of ribbon along
    // and leaves the body in place. Its top box is 0.24 high around 0.3, so it ends at 0.18,
    // exactly where the body begins (-0.13 + 0.31).
    auto* lid = kit.builder().Rect(parent, "Lid", {0, size * 0.3f}, {size, size * 0.26f});
    // The bow is added before the lid's own boxes, so that they cover its lower edge and it seems
    // to be tied on behind them.
    kit.Box(lid, "BowL", {-size * 0.14f, size * 0.2f}, {size * 0.28f, size * 0.2f}, uistyle::Darker(ribbon, 0.85f),
            int(size * 0.1f));
    kit.Box(lid, "BowR", {size * 0.14f, size * 0.2f}, {size * 0.28f, size * 0.2f}, uistyle::Darker(ribbon, 0.85f),
            int(size * 0.1f));
    kit.Box(lid, "Knot", {0, size * 0.17f}, {size * 0.12f, size * 0.12f}, ribbon, int(size * 0.06f));
    kit.Box(lid, "LidShade", {0, -4}, {size, size * 0.26f}, uistyle::Darker(body, 0.6f), r);
    kit.Box(lid, "LidTop", {0, 0}, {size, size * 0.24f}, uistyle::Darker(body, 0.88f), r);
    kit.Box(lid, "RibbonLid", {0, 0}, {size * 0.16f, size * 0.24f}, ribbon, 2);
    kit.Box(lid, "LidShine", {0, size * 0.05f}, {size * 0.9f, size * 0.07f}, {1, 1, 1, 0.18f}, int(size * 0.03f));
    // A caller that never moves the lid may pass null.
    if (lidOut) *lidOut = lid->GetComponent<engine::RectTransform>();
}

// The pieces are added from back to front: glow, apples, box. The apples therefore start behind
// the box and not on top of it.
void BuildClaimAnimation(UiKit& kit, engine::GameObject* panel, PopupGift* gift) {
    UiBuilder& b = kit.builder();
    b.Image(panel, "Glow", "ui_dot", kBoxPos, {380, 380}, uistyle::WithAlpha(Palette::kGold, 0.12f));
    b.Image(panel, "GlowCore", "ui_dot", kBoxPos, {260, 260}, uistyle::WithAlpha(Palette::kGold, 0.12f));
    // Centred at y 220. The highest apple is 125 above that and reaches 30 further, to 375, still
    // inside the panel's top edge at 420.
    auto* burst = b.Rect(panel, "Burst", {kBoxPos.x, kBoxPos.y + 70}, {320, 220});
    const engine::Vec2 apples[] = {{-120, 40}, {-60, 100}, {10, 125}, {80, 95}, {135, 30}, {-150, -30}, {150, -40}};
    for (size_t i = 0; i < std::size(apples); ++i)
        b.Image(burst, "Apple" + std::to_string(i), "apple", apples[i], {60, 60});
    auto* box = b.Rect(panel, "GiftBox", kBoxPos, {kBoxSize, kBoxSize});
    auto* anim = box->AddComponent<GiftAnimation>();
    anim->box = box->GetComponent<engine::RectTransform>();
    anim->burst = burst->GetComponent<engine::RectTransform>();
    // The group starts at 0, so the apples are in place but unseen until the animation brings them
    // up.
    anim->burstGroup = b.Group(burst, 0);
    anim->lidClosed = kLidClosed;
    anim->lidOpen = kLidOpen;
    BuildBox(kit, box, kBoxSize, kBoxRed, kRibbon, &anim->lid);
    gift->claimAnim = anim;
}

// A claim button: its caption at the left, the amount and an apple at the right.
engine::Button* ClaimButton(UiKit& kit, engine::GameObject* panel, const std::string& name, const UiLabel& caption,
                            const std::string& icon, engine::Color face, float y, std::function<void()> onClick,
                            const std::string& amountName, engine::UIText** amount) {
    UiKit::ButtonLook look = UiKit::RoleLook(icon, caption, face, kClaimSize);
    look.fontSize = TypeScale::kBody;
    engine::Button* button = kit.Button(panel, name, look, {0, y}, std::move(onClick));
    // The parts are found by name: the kit's button must have a child called "Face", and its label
    // is the button's name plus "Label". If the label is not found it keeps its place, and the
    // amount is added all the same.
    engine::GameObject* faceObj = button->gameObject().FindChild("Face");
    // Room for the amount: the kit centres the label, so it moves left.
    if (auto* label = faceObj->FindChild(name + "Label")) {
        // On a button 440 wide the label's centre moves to -52.8 and its width becomes 198, so it
        // ends near 46.
        auto* rt = label->GetComponent<engine::RectTransform>();
        rt->anchoredPosition.x = -kClaimSize.x * 0.12f;
        rt->sizeDelta.x = kClaimSize.x * 0.45f;
    }
    kit.Box(faceObj, "AmountBack", {kClaimSize.x * 0.26f, 0}, {170, 70}, uistyle::WithAlpha(Palette::kInk, 0.28f), 35);
    // Right-aligned against the apple, so "+8" and "+450" end at the same place.
    *amount = kit.builder().Text(faceObj, amountName, "+0", {kClaimSize.x * 0.5f - 160, 0}, TypeScale::kButton,
                                 Palette::kGold, engine::TextAlign::Right, 150);
    (*amount)->shadowColor = uistyle::WithAlpha(Palette::kInk, 0.6f);
    // The apple covers 136 to 188. The amount's text is 150 wide around 60 and so ends at 135,
    // which keeps the two apart however many digits there are.
    kit.builder().Image(faceObj, "Apple", "apple", {kClaimSize.x * 0.5f - 58, 2}, {52, 52});
    return button;
}

// The buttons' callbacks keep the bare `gift` pointer, so the component must live as long as the
// window. Build sees to that by putting the window under the component's own object.
void BuildPopup(UiKit& kit, engine::GameObject* window, PopupGift* gift) {
    BuildClaimAnimation(kit, window, gift);
    kit.Title(window, "Subtitle", L("gift.subtitle"), {0, -30}, TypeScale::kCaption, Palette::kMuted, 540);
    auto* claim = ClaimButton(kit, window, "btnClaim", L("gift.claim"), "icon_gift", Palette::kGreen, kClaimY,
                              [gift] { gift->StartClaim(); }, "txtCountApple", &gift->txtCountApple);
    auto* x3 = ClaimButton(kit, window, "btnClaimX3", "X3", "icon_video", Palette::kBlue, kClaimX3Y,
                           [gift] { gift->StartClaimX3(); }, "txtCountAppleX3", &gift->txtCountAppleX3);
    claim->defaultFocus = true;
    // Not pressable until the popup has settled (ShowGift turns them on).
    claim->interactable = false;
    x3->interactable = false;
    gift->btnClaim = {claim, x3};

    // Fits between the box, whose shade ends near 37, and the first claim button, which starts at
    // -94: this face covers 24 to -68. It starts hidden.
    auto* more = kit.builder().Rect(window, "moreAppleObj", {0, -22}, {460, 96});
    kit.Box(more, "Base", {0, -5}, {460, 92}, uistyle::Darker(Palette::kOrange, 0.6f), 46);
    kit.Box(more, "Face", {0, 0}, {460, 92}, Palette::kOrange, 46);
    kit.Title(more, "Caption", L("gift.double"), {0, 0}, TypeScale::kHeading, Palette::kCream, 440);
    more->SetActive(false);
    gift->moreAppleObj = more;

    // Centred at {270, 390}, so with a diameter of 84 it stands out 12 beyond the panel's top and
    // right edges. It closes by asking PopupUI for no popup instead of hiding the window itself.
    auto* close = kit.IconButton(window, "btnClose", "icon_close", Palette::kRed,
                                 {kPanelSize.x / 2 - 30, kPanelSize.y / 2 - 30}, 84,
                                 [] { PopupUI::ins->ChangePopup(MenuPopup::None); });
    gift->btnClose = &close->gameObject();
}

// The closed look: the gift button's disc, greyed; pressed, it says how a gift comes.
engine::GameObject* ClosedLook(UiKit& kit, engine::GameObject* slot, float diameter) {
    // Centred in the slot at the open button's diameter, so that one look can replace the other
    // without a shift.
    auto* look = kit.builder().Rect(slot, "giftClosed", {0, 0}, {diameter, diameter});
    look->AddComponent<engine::Button>()->onClick = [] {
        if (UI::ins) UI::ins->Click();
        Toast::Say(Tr(PopupGift::kClosedHint));
    };
    const int r = int(diameter / 2);
    const engine::Color face = uistyle::Darker(Palette::kSlate, 0.8f);
    kit.Box(look, "Base", {0, -5}, {diameter, diameter}, uistyle::Darker(face, 0.62f), r);
    kit.Box(look, "Face", {0, 5}, {diameter, diameter}, face, r);
    kit.builder().Image(look, "Icon", "icon_gift", {0, 5}, {diameter * 0.56f, diameter * 0.56f}, Palette::kMuted);
    kit.Title(look, "Caption", L("gift.soon"), {0, -diameter / 2 - 32}, TypeScale::kSmall, Palette::kMuted, diameter + 60);
    return look;
}

// If the row has no entry named "btnGift", nothing is built and the three signs in PopupGift are
// left unset here.
void BuildHomeSigns(UiKit& kit, UIHome* home, PopupGift* gift) {
    // A reference to the stored pointer, because the entry itself is replaced below. Replacing it
    // in place keeps its index, which the home screen's posBegin and posEnd share.
    for (engine::RectTransform*& slotRect : home->botGroup) {
        engine::GameObject* open = &slotRect->gameObject();
        if (open->name != "btnGift") continue;
        engine::GameObject* root = open->transform.parent() ? &open->transform.parent()->gameObject() : nullptr;
        // The slot copies the button's place and size before the button is centred in it. In the
        // other order the slot would end up at {0, 0}, away from its row.
        auto* slot = kit.builder().Rect(root, "GiftSlot", slotRect->anchoredPosition, slotRect->sizeDelta);
        open->transform.SetParent(&slot->transform, false);
        slotRect->anchoredPosition = {0, 0};
        const float diameter = slotRect->sizeDelta.x;
        // The index tells the signs apart: 0 is the open button, 1 the closed look, 2 the ready
        // marker.
        gift->btnGift[0] = open;
        gift->btnGift[1] = ClosedLook(kit, slot, diameter);
        // The badge is part of the open-gift button: it shows and slides with it.
        auto* marker = kit.builder().Rect(open, "giftReady", {diameter * 0.36f, diameter * 0.4f}, {40, 40});
        kit.Box(marker, "Ring", {0, 0}, {44, 44}, Palette::kCream, 22);
        kit.Box(marker, "Dot", {0, 0}, {36, 36}, Palette::kRed, 18);
        kit.Title(marker, "Mark", "!", {0, 1}, TypeScale::kCaption, Palette::kCream, 36);
        marker->AddComponent<GiftMarker>();
        gift->btnGift[2] = marker;
        // The home screen slides the slot now, carrying all three signs.
        slotRect = slot->GetComponent<engine::RectTransform>();
        return;
    }
}

}  // namespace

PopupGift* GiftLayout::Build(UiKit& kit, engine::GameObject* parent, UIHome* home) {
    // The component's object stays active all run (it stores the time on pause and quit);
    // the popup the player sees is `panel`.
    auto* root = kit.builder().Fill(parent, "PopupGift");
    auto* gift = root->AddComponent<PopupGift>();
    UiKit::Popup frame = kit.PopupFrame(root, "GiftWindow", L("gift.title"), kPanelSize, Palette::kTeal);
    gift->panel = frame.root;
    BuildPopup(kit, frame.panel, gift);
    // Reads home->botGroup, so HomeLayout::Build has to come first. With a null home only the
    // popup is built.
    if (home) BuildHomeSigns(kit, home, gift);
    frame.root->SetActive(false);
    return gift;
}
