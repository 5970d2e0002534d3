/*
 * Two popups are assembled on one pattern: the kit makes a frame, the popup component and an input
 * guard go on its root, and pictures, texts and buttons go on its panel. The builder writes the
 * widgets the component needs into its fields, while the button handlers call back into the
 * component through a captured pointer. Siblings made later lie over earlier ones, so glow and
 * rays come before the centre picture. The root is switched off at the end, and the returned
 * component is the caller's handle to show it.
 */
#include "game/scene/ChallengePopupsLayout.h"

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/InputGuard.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/art/ChallengeArt.h"
#include "game/rewards/PopupUnlockKnife.h"
#include "game/rewards/PopupWinChallenge.h"
#include "game/scene/UiKit.h"

using uistyle::Palette;
using uistyle::TypeScale;

namespace {

// Positions count from the panel's centre with y upwards. The half height is 360, and the home
// button, 90 high at y -290, ends at -335, which leaves 25 below it.
constexpr engine::Vec2 kWinPanel{600, 720};
// The extra 40 of height makes room for the second button: 84 high at y -330, it ends at -372,
// just inside the lower edge at -380.
constexpr engine::Vec2 kKnifePanel{600, 760};
constexpr float kPictureSize = 220;
// The reward knife stands larger than its sprite's pixels.
constexpr engine::Vec2 kRewardKnifeSize{60, 288};

engine::RectTransform* RectOf(engine::GameObject* obj) { return obj->GetComponent<engine::RectTransform>(); }

// A glow of light behind a centre piece.
void Glow(UiKit& kit, engine::GameObject* parent, engine::Vec2 pos, float size, engine::Color color) {
    // Both dots have alpha 0.14, so where the smaller one overlaps the larger, ordinary blending
    // gives about 0.26. A size of 360 puts a brighter core of 252 inside a faint rim.
    UiBuilder& b = kit.builder();
    b.Image(parent, "Glow", "ui_dot", pos, {size, size}, uistyle::WithAlpha(color, 0.14f));
    b.Image(parent, "Halo", "ui_dot", pos, {size * 0.7f, size * 0.7f}, uistyle::WithAlpha(color, 0.14f));
}

}  // namespace

PopupWinChallenge* ChallengePopupsLayout::BuildWinChallenge(UiKit& kit, engine::GameObject* parent) {
    UiKit::Popup frame = kit.PopupFrame(parent, "PopupWinChallenge", L("challenge.win_title"), kWinPanel, Palette::kOrange);
    auto* popup = frame.root->AddComponent<PopupWinChallenge>();
    frame.root->AddComponent<engine::InputGuard>();
    engine::GameObject* panel = frame.panel;
    popup->bg = RectOf(panel);
    // The names must match the children that PopupFrame makes. If either is absent, txtTitle keeps
    // its initial value and the rest of the popup is still built.
    if (auto* title = panel->FindChild("Ribbon") ? panel->FindChild("Ribbon")->FindChild("Title") : nullptr)
        popup->txtTitle = title->GetComponent<engine::UIText>();

    UiBuilder& b = kit.builder();
    Glow(kit, panel, {0, 150}, 360, Palette::kGold);
    b.Image(panel, "Rays", "challenge_flare", {0, 150}, {380, 380}, uistyle::WithAlpha(Palette::kGold, 0.35f));
    // The picture of index 0 and the rung "1" below are starting values; the popup can replace
    // both through these two fields.
    popup->imageChallenge = b.Image(panel, "imageChallenge", art::ChallengeArt::Name(0), {0, 150}, {kPictureSize, kPictureSize});
    popup->txtComplete = kit.Title(panel, "txtComplete", L("challenge.complete", {{"rung", "1"}}), {0, -60}, TypeScale::kHeading,
                                   Palette::kGold, 540);

    auto* next = kit.Button(panel, "btnNext", UiKit::RoleLook("icon_play", L("common.next"), Palette::kGreen, {400, 110}),
                            {0, -175}, [popup] { popup->NextChallenge(); });
    next->defaultFocus = true;
    popup->btnNext = next;
    // The group sits on the button's own object, so face, icon and label can be changed together
    // without touching the home button.
    popup->nextLook = b.Group(&next->gameObject());
    kit.Button(panel, "btnHome", UiKit::RoleLook("icon_home", L("common.home"), Palette::kBlue, {300, 90}), {0, -290},
               [popup] { popup->Home(); });
    frame.root->SetActive(false);
    return popup;
}

PopupUnlockKnife* ChallengePopupsLayout::BuildUnlockKnife(UiKit& kit, engine::GameObject* parent) {
    UiKit::Popup frame = kit.PopupFrame(parent, "PopupUnlockKnife", L("challenge.new_knife"), kKnifePanel, Palette::kPurple);
    auto* popup = frame.root->AddComponent<PopupUnlockKnife>();
    frame.root->AddComponent<engine::InputGuard>();
    engine::GameObject* panel = frame.panel;
    popup->bg = RectOf(panel);

    UiBuilder& b = kit.builder();
    popup->nameBoss = kit.Title(panel, "nameBoss", L("common.boss_defeated"), {0, 270}, TypeScale::kBody, Palette::kCream, 540);
    Glow(kit, panel, {0, 60}, 380, Palette::kPurple);
    auto* flare = b.Image(panel, "imageFlare", "challenge_flare", {0, 60}, {440, 440}, uistyle::WithAlpha(Palette::kGold, 0.45f));
    // This is the address of a member inside the flare's game object, so the popup may use it only
    // while that object exists. The same holds for imageFlare1.
    popup->imageFlare = &flare->gameObject().transform;
    auto* flare1 = b.Image(panel, "imageFlare1", "challenge_flare", {0, 60}, {340, 340}, uistyle::WithAlpha(Palette::kCream, 0.35f));
    popup->imageFlare1 = &flare1->gameObject().transform;
    popup->imageKnife = b.Image(panel, "imageKnife", "knife_0", {0, 60}, kRewardKnifeSize);
    // Another knife sprite put in this 60 by 288 box keeps its own proportions instead of being
    // stretched to fill it.
    popup->imageKnife->preserveAspect = true;
    kit.Badge(panel, "Won", L("challenge.yours"), {0, -130}, Palette::kOrange);

    auto* equip = kit.Button(panel, "btnEquip", UiKit::RoleLook("icon_shop", L("challenge.equip"), Palette::kGreen, {400, 110}),
                             {0, -220}, [popup] { popup->Equip(); });
    equip->defaultFocus = true;
    auto noThanks = UiKit::RoleLook("", L("common.no_thanks"), Palette::kSlate, {320, 84});
    // The look is held in a local so that its lettering can be set before the button is built from
    // it.
    noThanks.fontSize = TypeScale::kBody;
    kit.Button(panel, "btnNoThanks", noThanks, {0, -330}, [popup] { popup->NoThanks(); });
    frame.root->SetActive(false);
    return popup;
}
