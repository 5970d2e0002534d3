#include "game/scene/ReviveLayout.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Slider.h"
#include "engine/UIImage.h"
#include "game/scene/UiKit.h"
#include "game/screens/Revive.h"

namespace {
const engine::Color kGold = uistyle::Palette::kGold;
const engine::Color kGreen = uistyle::Palette::kGreen;
const engine::Color kRed = uistyle::Palette::kRed;
const engine::Color kBlue = uistyle::Palette::kBlue;
const engine::Color kShade = uistyle::Palette::kShade;
const engine::Color kPanel = uistyle::Palette::kPanel;
}  // namespace

Revive* ReviveLayout::Build(UiKit& kit, engine::GameObject* parent) {
    UiBuilder& b = kit.builder();
    auto* root = b.Fill(parent, "Revive");
    b.Image(root, "Shade", "ui_white", {0, 0}, {720, 1280}, kShade)->raycastTarget = true;
    auto* revive = root->AddComponent<Revive>();
    b.Image(root, "Panel", "ui_panel_popup", {0, 40}, {600, 620}, kPanel)->raycastTarget = true;
    b.Text(root, "Title", "CONTINUE?", {0, 270}, 64, kGold);
    revive->txtScoreKnife = b.Text(root, "txtScoreKnife", "0", {0, 170}, 80, engine::Color::White());
    auto* bar = b.Rect(root, "SliderTime", {0, 60}, {480, 28});
    b.Image(bar, "Back", "ui_button", {0, 0}, {480, 28}, UiBuilder::Hex(0x11151f));
    auto* fill = b.Image(bar, "Fill", "ui_button", {-240, 0}, {480, 28}, kGold);
    fill->gameObject().GetComponent<engine::RectTransform>()->pivot = {0, 0.5f};
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->maxValue = 7;
    slider->value = 7;
    slider->fillRect = fill->gameObject().GetComponent<engine::RectTransform>();
    revive->_sliderTime = slider;
    auto* knife = b.Image(root, "Knife", "knife_0", {-220, 0}, {20, 96});
    revive->knife = knife->gameObject().GetComponent<engine::RectTransform>();
    revive->posBegin = {-220, -10};
    revive->posEnd = {220, -10};
    kit.builder().Button(root, "btnContinue", "WATCH VIDEO", {0, -110}, {420, 96}, kGreen, [revive] { revive->Continue(); });
    auto* noThanks = kit.builder().Button(root, "btnNoThanks", "NO THANKS", {0, -220}, {300, 70}, kRed,
                              [revive] { revive->Nothanks(); });
    revive->btnNoThanks = &noThanks->gameObject();
    root->SetActive(false);
    return revive;
}

