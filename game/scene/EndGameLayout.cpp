/*
 * The end screen stacks a header, one of two result panels and the buttons over a shade that
 * covers the game. The score panel and the failed-challenge panel fill the same place; the score
 * is active at first, and UIEndGame holds both so that it can swap them. Helpers build the parts
 * and store in UIEndGame those it has to change, while the buttons call its methods. The shade has
 * to be made before the helpers run, because later siblings lie on top.
 */
#include "game/scene/EndGameLayout.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/InputGuard.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "game/scene/UiKit.h"
#include "game/screens/UIEndGame.h"

using uistyle::Palette;
using uistyle::TypeScale;

namespace {

// Both result panels use this place and size, so swapping one for the other moves nothing else on
// the screen.
constexpr engine::Vec2 kGroupPos{0, 200};
constexpr engine::Vec2 kGroupSize{560, 420};
// The panels end at y -10. The play button spans -202 to -78, the apple button -342 to -238 and
// the round ones -506 to -394, so a taller button eats into gaps of 68, 36 and 52.
constexpr float kPlayY = -140;
constexpr float kAppleY = -290;
constexpr float kRoundRowY = -450;
// Centre to centre: with a diameter of 112 there is 88 left between neighbours, which is room for
// their captions.
constexpr float kRoundGap = 200;
constexpr float kRoundDiameter = 112;

void BuildHeader(UiKit& kit, engine::GameObject* root) {
    auto* ribbon = kit.Box(root, "Header", {0, 500}, {520, 110}, Palette::kRed, 32);
    // The shine is 38 high and centred 20 up, so it covers y 1 to 39 and stays in the upper half
    // of the ribbon.
    kit.Box(ribbon, "HeaderShine", {0, 20}, {500, 38}, {1, 1, 1, 0.15f}, 18);
    kit.Title(ribbon, "Title", L("end.title"), {0, 0}, TypeScale::kHeading + 8, Palette::kCream, 500);
}

void BuildScore(UiKit& kit, engine::GameObject* root, UIEndGame* end) {
    auto* score = kit.Panel(root, "imageScore", kGroupPos, kGroupSize);
    kit.builder().Text(score, "Caption", L("common.score"), {0, 140}, TypeScale::kBody, Palette::kMuted);
    // The score of 0 and stage 1 are starting texts; UIEndGame gets both fields to write the real
    // result.
    end->txtScore = kit.Title(score, "txtScore", "0", {0, 40}, TypeScale::kLogo + 40, Palette::kCream, 520);
    auto* stage = kit.Box(score, "StageRow", {0, -120}, {340, 84}, Palette::kPanelInset, 42);
    end->txtStage = kit.Title(stage, "txtStage", L("common.stage_n", {{"stage", "1"}}), {0, 0}, TypeScale::kHeading - 8, Palette::kGold, 330);
    end->imageScore = score->GetComponent<engine::RectTransform>();

    // The badge leans on the panel's corner, like a sticker.
    auto* best = kit.builder().Rect(score, "imageBest", {180, 200}, {250, 80});
    // The darker copy lies 5 lower and is drawn first, so a thin strip of it shows under the face
    // as the badge's edge.
    kit.Box(best, "Base", {0, -5}, {250, 72}, uistyle::Darker(Palette::kGold, 0.6f), 36);
    kit.Box(best, "Face", {0, 0}, {250, 72}, Palette::kGold, 36);
    kit.builder().Image(best, "Crown", "icon_challenge", {-90, 0}, {40, 40}, Palette::kInk);
    // Dark lettering on gold reads better without the shadow that Title gives its text, so the
    // shadow is made fully transparent.
    kit.Title(best, "Label", L("common.new_best"), {22, 0}, TypeScale::kCaption, Palette::kInk, 180)->shadowColor.a = 0;
    // Turning the parent tilts base, face, crown and label as one piece. The badge is left active,
    // so UIEndGame has to hide it when there is no new best.
    best->transform.localRotation = -10;
    end->imageBest = best;
}

void BuildFailedChallenge(UiKit& kit, engine::GameObject* root, UIEndGame* end) {
    auto* failed = kit.Panel(root, "imageFailedChallenge", kGroupPos, kGroupSize);
    kit.builder().Image(failed, "LogoGlow", "ui_dot", {0, 90}, {220, 220}, uistyle::WithAlpha(Palette::kRed, 0.18f));
    end->logoChallenge = kit.builder().Image(failed, "logoChallenge", "", {0, 90}, {160, 160});
    // Logos of different shapes can be put in the square box without being stretched.
    end->logoChallenge->preserveAspect = true;
    end->txtFailed = kit.Title(failed, "txtFailed", "", {0, -100}, TypeScale::kBody, Palette::kCream, 520);
    end->imageFailedChallenge = failed->GetComponent<engine::RectTransform>();
    // Both panels active would lie on top of each other, so this one waits hidden.
    failed->SetActive(false);
}

void BuildButtons(UiKit& kit, engine::GameObject* root, UIEndGame* end) {
    auto play = UiKit::RoleLook("icon_play", L("end.play_again"), Palette::kGreen, {480, 124});
    // Button returns the new button, and the focus is set on it directly. It is the one button
    // here that takes the default focus, so a key press without a choice restarts the game.
    kit.Button(root, "btnRestart", play, {0, kPlayY}, [end] { end->Restart(); })->defaultFocus = true;
    kit.Button(root, "btnMoreApple", UiKit::RoleLook("icon_video", L("settings.free_apples"), Palette::kBlue, {480, 104}),
               {0, kAppleY}, [end] { end->MoreApple(); });
    kit.IconButton(root, "btnHome", "icon_home", Palette::kSlate, {-kRoundGap, kRoundRowY}, kRoundDiameter,
                   [end] { end->Home(); }, L("common.home"));
    kit.IconButton(root, "btnKnifeShop", "icon_shop", Palette::kOrange, {0, kRoundRowY}, kRoundDiameter,
                   [end] { end->KnifeShop(); }, L("end.shop"));
    kit.IconButton(root, "btnGetMoreKnife", "icon_gift", Palette::kPurple, {kRoundGap, kRoundRowY}, kRoundDiameter,
                   [end] { end->GetMoreKnife(); }, L("end.get_knives"));
}

}  // namespace

UIEndGame* EndGameLayout::Build(UiKit& kit, engine::GameObject* parent) {
    UiBuilder& b = kit.builder();
    auto* root = b.Fill(parent, "UIEndGame");
    auto* end = root->AddComponent<UIEndGame>();
    root->AddComponent<engine::InputGuard>();
    // The group is on the root, so it applies to the shade, the panels and the buttons together.
    end->_canvasGroup = b.Group(root);
    // As a raycast target the shade stops taps from reaching the game behind. Made after the
    // buttons, it would take their taps as well.
    b.Image(root, "Shade", "ui_white", {0, 0}, {720, 1280}, Palette::kShade)->raycastTarget = true;
    BuildHeader(kit, root);
    BuildScore(kit, root, end);
    BuildFailedChallenge(kit, root, end);
    BuildButtons(kit, root, end);
    root->SetActive(false);
    return end;
}
