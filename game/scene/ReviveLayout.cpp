/*
 * Builds the popup that offers to continue after a failed run: the score, a countdown bar with a
 * knife above it, and the buttons to continue or decline. The Revive component is created on the
 * popup's root first; the builders then give it the slider, the knife and the knife's two end
 * points. The buttons call back into it. The popup is returned hidden.
 */
#include "game/scene/ReviveLayout.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/InputGuard.h"
#include "engine/RectTransform.h"
#include "engine/Slider.h"
#include "engine/UIImage.h"
#include "game/scene/UiKit.h"
#include "game/screens/Revive.h"

using uistyle::Palette;
using uistyle::TypeScale;

namespace {

constexpr engine::Vec2 kPanelSize{600, 700};
constexpr engine::Vec2 kBarSize{460, 34};
constexpr float kBarY = 10;
// The knife lies on its side above the bar and rides from its left end to its right
// end over the countdown.
constexpr float kKnifeY = 68;
// Half of the bar's width of 460, so the knife's centre goes from one end of the bar to the other.
// Change both together.
constexpr float kKnifeTravel = 230;

void BuildCountdown(UiKit& kit, engine::GameObject* panel, Revive* revive) {
    UiBuilder& b = kit.builder();
    // The track is 12 larger than the bar, a rim of 6 all round: 46 high with a radius of 17 + 6 =
    // 23, again half its height, so the ends stay round.
    kit.Box(panel, "Track", {0, kBarY}, kBarSize + engine::Vec2{12, 12}, Palette::kPanelInset, int(kBarSize.y / 2) + 6);
    auto* bar = b.Rect(panel, "SliderTime", {0, kBarY}, kBarSize);
    auto* fill = kit.Box(bar, "Fill", {-kBarSize.x / 2, 0}, kBarSize, Palette::kGold, int(kBarSize.y / 2));
    auto* fillRect = fill->GetComponent<engine::RectTransform>();
    // With the pivot at the left edge and x = -230, the fill is anchored at the bar's left end and
    // shortens from the right.
    fillRect->pivot = {0, 0.5f};
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->maxValue = 7;
    // Equal to maxValue, so the bar starts full.
    slider->value = 7;
    slider->fillRect = fillRect;
    revive->_sliderTime = slider;

    auto* knife = b.Image(panel, "Knife", "knife_0", {-kKnifeTravel, kKnifeY}, {26, 125});
    knife->preserveAspect = true;
    knife->gameObject().transform.localRotation = -90;  // tip to the right, the way it goes
    revive->knife = knife->gameObject().GetComponent<engine::RectTransform>();
    // The same point where the image was placed, so the knife does not jump when the ride starts.
    revive->posBegin = {-kKnifeTravel, kKnifeY};
    revive->posEnd = {kKnifeTravel, kKnifeY};
}

}  // namespace

Revive* ReviveLayout::Build(UiKit& kit, engine::GameObject* parent) {
    UiKit::Popup frame = kit.PopupFrame(parent, "Revive", L("revive.title"), kPanelSize, Palette::kGreen);
    auto* revive = frame.root->AddComponent<Revive>();
    frame.root->AddComponent<engine::InputGuard>();
    engine::GameObject* panel = frame.panel;
    frame.panel->GetComponent<engine::RectTransform>()->anchoredPosition = {0, 20};
    kit.builder().Text(panel, "Caption", L("revive.your_score"), {0, 240}, TypeScale::kCaption, Palette::kMuted);
    revive->txtScoreKnife = kit.Title(panel, "txtScoreKnife", "0", {0, 165}, TypeScale::kLogo, Palette::kCream, 520);
    BuildCountdown(kit, panel, revive);

    auto watch = UiKit::RoleLook("icon_video", L("revive.watch"), Palette::kGreen, {420, 120});
    watch.fontSize = TypeScale::kButton + 4;
    kit.Button(panel, "btnContinue", watch, {0, -120}, [revive] { revive->Continue(); })->defaultFocus = true;
    kit.builder().Text(panel, "ContinueHint", L("revive.hint"), {0, -208}, TypeScale::kSmall,
                       Palette::kMuted);
    auto decline = UiKit::RoleLook("", L("common.no_thanks"), Palette::kSlate, {280, 76});
    decline.fontSize = TypeScale::kCaption + 4;
    auto* noThanks = kit.Button(panel, "btnNoThanks", decline, {0, -280}, [revive] { revive->Nothanks(); });
    // Kept as an object so that Revive can show or hide the decline button apart from the rest.
    revive->btnNoThanks = &noThanks->gameObject();
    frame.root->SetActive(false);
    return revive;
}
