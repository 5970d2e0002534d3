/*
 * Builds the home screen and hands its moving and changing parts to the UIHome component. Build
 * makes the component and sets the play row's places first, since the helpers read them; each
 * helper then adds one band of the screen under the same root and stores what UIHome needs later.
 * The bottom row is kept as three lists with matching indexes: the buttons, their hidden places
 * and their shown places. Buttons look up the other screens when pressed, so those may be built
 * after this one.
 */
#include "game/scene/HomeLayout.h"

#include <string>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/rewards/PopupGift.h"
#include "game/rewards/UIChallenge.h"
#include "game/rewards/UIPowerUp.h"
#include "game/scene/UiKit.h"
#include "game/screens/PopupUI.h"
#include "game/screens/SettingPopup.h"
#include "game/screens/UI.h"
#include "game/screens/UIHome.h"
#include "game/shop/UIShop.h"

using uistyle::Palette;
using uistyle::TypeScale;

namespace {

constexpr float kPlayRowY = -220;
constexpr float kBottomRowY = -420;
constexpr float kBottomRowGap = 132;
constexpr float kBottomButtonDiameter = 104;
// The hidden place is 400 below the row, so each button slides straight up and down with its x
// unchanged.
constexpr float kBottomHiddenY = -820;
// The knife stands larger than its sprite's pixels.
constexpr float kKnifeStandScale = 1.6f;

engine::RectTransform* RectOf(engine::Button* b) { return b->gameObject().GetComponent<engine::RectTransform>(); }

void BuildLogo(UiKit& kit, engine::GameObject* root, UIHome* home) {
    // The logo's rectangle rests 40 units right of centre; its art is drawn 40 units
    // left inside it, so the picture stands centred.
    auto* logo = kit.builder().Rect(root, "logo", home->logoIn, {600, 220});
    auto* art = kit.builder().Rect(logo, "LogoArt", {-40, 0}, {600, 220});
    kit.Box(art, "Plank", {0, -6}, {520, 150}, uistyle::Darker(Palette::kWood, 0.55f), 40);
    kit.Box(art, "PlankFace", {0, 0}, {520, 150}, Palette::kWood, 40);
    kit.Box(art, "PlankGrain", {0, 30}, {480, 40}, {1, 1, 1, 0.10f}, 20);
    auto* title = kit.Title(art, "Title", L("home.title"), {0, 4}, TypeScale::kLogo * 0.8f, Palette::kGold, 470);
    title->shadowOffset = {0, -7};
    kit.Badge(art, "Tagline", L("home.tagline"), {0, -90}, Palette::kRed);
    // The outer rectangle is handed over, not the art, so moving the logo keeps the art's shift of
    // 40 inside it.
    home->logo = logo->GetComponent<engine::RectTransform>();
}

void BuildKnife(UiKit& kit, engine::GameObject* root, UIHome* home) {
    UiBuilder& b = kit.builder();
    // A spotlight for the equipped knife: soft light discs and a thin ring.
    b.Image(root, "KnifeGlow", "ui_dot", {0, 110}, {380, 380}, uistyle::WithAlpha(Palette::kBlue, 0.07f));
    b.Image(root, "KnifeHalo", "ui_dot", {0, 110}, {280, 280}, uistyle::WithAlpha(Palette::kBlue, 0.09f));
    b.Image(root, "KnifeRing", "ui_ring", {0, 110}, {330, 330}, uistyle::WithAlpha(Palette::kCream, 0.10f));
    // The scale is on the stand and not on the image, so the image keeps its own size of 40 by
    // 192. On screen that is 64 by about 307, which fits inside the ring of 330.
    auto* stand = b.Rect(root, "KnifeStand", {0, 110}, {40, 192});
    stand->transform.localScale = {kKnifeStandScale, kKnifeStandScale, 1};
    home->imageKnife = b.Image(stand, "imageKnife", "knife_0", {0, 0}, {40, 192});
    // A knife sprite of other proportions is fitted into the rectangle instead of being stretched.
    home->imageKnife->preserveAspect = true;
}

void BuildBest(UiKit& kit, engine::GameObject* root, UIHome* home) {
    // Each figure has its own side of the divider and is drawn smaller when it outgrows it.
    auto* card = kit.Box(root, "BestCard", {0, -92}, {560, 84}, uistyle::WithAlpha(Palette::kPanelInset, 0.85f), 42);
    kit.builder().Image(card, "Crown", "icon_challenge", {-242, 0}, {44, 44}, Palette::kGold);
    // Covers -210 to 20, between the crown, which ends at -220, and the divider at 35. The text is
    // a first filling with a score of 0.
    home->txtHighScore = kit.Title(card, "txtHighScore", L("home.best_score", {{"score", "0"}}), {-95, 0}, TypeScale::kBody, Palette::kCream, 230);
    kit.builder().Image(card, "Divider", "ui_white", {35, 0}, {4, 48}, uistyle::WithAlpha(Palette::kMuted, 0.4f));
    // Covers 52 to 262, inside the card's right edge at 280.
    home->txtHighStage = kit.Title(card, "txtHighStage", L("common.stage_n", {{"stage", "1"}}), {157, 0}, TypeScale::kBody, Palette::kGold, 210);
}

// Reads playLeftIn and playRightIn, which must be set before this runs. At 300 wide and centred on
// -160 and 160, the buttons leave a gap of 20 in the middle.
void BuildPlayRow(UiKit& kit, engine::GameObject* root, UIHome* home) {
    auto play = UiKit::RoleLook("icon_play", L("home.play"), Palette::kGreen, {300, 120});
    play.fontSize = TypeScale::kButton + 8;
    auto* btnPlay = kit.Button(root, "btnPlay", play, home->playLeftIn, [home] { home->PlayGame(); });
    btnPlay->defaultFocus = true;
    auto ladder = UiKit::RoleLook("icon_challenge", L("home.ladder"), Palette::kOrange, {300, 120});
    auto* btnChallenge = kit.Button(root, "btnChallenge", ladder, home->playRightIn, [] {
        if (UI::ins->challenge) UI::ins->challenge->ShowChallenge();
    });
    // Left button first, then right, the same order as the left and right places set in Build.
    home->btnPlay = {RectOf(btnPlay), RectOf(btnChallenge)};
}

void BuildBottomRow(UiKit& kit, engine::GameObject* root, UIHome* home) {
    struct Entry {
        const char* name;
        const char* icon;
        UiLabel caption;
        engine::Color face;
        std::function<void()> action;
    };
    // Order here is order on screen, from left to right. GiftLayout finds its button by the name
    // "btnGift", so renaming that entry would leave the gift without its signs.
    const Entry entries[] = {
        {"btnShop", "icon_shop", L("shop.title"), Palette::kBlue, [] { if (UI::ins->shop) UI::ins->shop->ShowShop(); }},
        {"btnPowerUp", "icon_power", L("home.power"), Palette::kPurple,
         [] { if (UI::ins->powerUp) UI::ins->powerUp->ShowPower(); }},
        {"btnGift", "icon_gift", L("home.gift"), Palette::kTeal,
         [] { if (PopupUI::ins && PopupUI::ins->gift) PopupUI::ins->gift->ShowGift(); }},
        {"btnSetting", "icon_settings", L("home.settings"), Palette::kSlate,
         [] { if (PopupUI::ins && PopupUI::ins->settingPopup) PopupUI::ins->settingPopup->ShowSetting(); }},
        {"btnLeaderBoard", "icon_leaderboard", L("home.ranks"), Palette::kRed, [] { UI::ins->ShowLeaderBoard(); }},
    };
    // Starts two gaps left of centre, which centres exactly five buttons: -264, -132, 0, 132, 264.
    // Another entry needs a new start.
    float x = -kBottomRowGap * 2;
    for (const Entry& e : entries) {
        // The caption may be 124 wide, 8 less than the gap, so that neighbouring captions do not
        // touch.
        auto* button = kit.IconButton(root, e.name, e.icon, e.face, {x, kBottomRowY}, kBottomButtonDiameter, e.action,
                                      e.caption, kBottomRowGap - 8);
        // One push to each list per button keeps the indexes matched; skipping one would pair
        // later buttons with the wrong places.
        home->botGroup.push_back(RectOf(button));
        home->posBegin.push_back({x, kBottomHiddenY});
        home->posEnd.push_back({x, kBottomRowY});
        x += kBottomRowGap;
    }
}

}  // namespace

UIHome* HomeLayout::Build(UiKit& kit, engine::GameObject* parent) {
    auto* root = kit.builder().Fill(parent, "UIHome");
    auto* home = root->AddComponent<UIHome>();
    home->canvasGroup = kit.builder().Group(root);
    // The logo's place, logoIn, is not set here: BuildLogo uses the value UIHome starts with.
    home->playLeftIn = {-160, kPlayRowY};
    home->playRightIn = {160, kPlayRowY};
    // Out places lie 640 further to each side at the same height, so the two buttons part
    // sideways.
    home->playLeftOut = {-800, kPlayRowY};
    home->playRightOut = {800, kPlayRowY};
    BuildLogo(kit, root, home);
    BuildKnife(kit, root, home);
    BuildBest(kit, root, home);
    BuildPlayRow(kit, root, home);
    BuildBottomRow(kit, root, home);
    root->SetActive(false);
    return home;
}
