#include "game/scene/HudLayout.h"

#include <string>

#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/art/UiShapes.h"
#include "game/play/PoolCountKnife.h"
#include "game/scene/ChallengePopupsLayout.h"
#include "game/scene/ReviveLayout.h"
#include "game/data/GameManager.h"
#include "game/play/ControlGame.h"
#include "game/scene/UiKit.h"
#include "game/screens/KeyHint.h"
#include "game/screens/UIGamePlay.h"

using uistyle::Palette;
using uistyle::TypeScale;

namespace {

// The HUD keeps clear of the target's whole reach (its rim, a stuck knife's length and
// an apple: a circle of about 350 units round (0, 192)): the caption and the dots above
// it, the knife column in the lower corner beside the ready knife.
constexpr float kStageCaptionY = 612;
constexpr engine::Vec2 kStagePlateSize{300, 50};
constexpr float kThrowHintY = -610;
constexpr float kDotsY = 566;
constexpr float kDotGap = 46;
// Below the target and above the ready knife; a rescue banner and a caption can show
// together, so they stand apart.
constexpr float kBannerY = -150;
// 125 units below the banner line. The tallest caption, DEFEAT at size 72, is 122.4 high and a
// banner at size 60 is 102 high; half of each adds up to 112.2, so 12.8 units stay free between
// them. A larger font needs this checked again.
constexpr float kCaptionY = -275;
constexpr engine::Vec2 kKnifeIconSize{14, 44};

engine::RectTransform* RectOf(engine::GameObject* obj) { return obj->GetComponent<engine::RectTransform>(); }

// A ribbon across the screen with a caption on it: the banners and captions of the HUD.
engine::GameObject* Ribbon(UiKit& kit, engine::GameObject* parent, const std::string& name, const UiLabel& text,
                           float y, engine::Color color, float fontSize) {
    auto* root = kit.builder().Rect(parent, name, {0, y}, {720, fontSize * 1.7f});
    kit.Box(root, "Band", {0, -5}, {620, fontSize * 1.5f}, uistyle::Darker(color, 0.55f), 24);
    kit.Box(root, "BandFace", {0, 0}, {620, fontSize * 1.5f}, color, 24);
    kit.Box(root, "BandShine", {0, fontSize * 0.38f}, {600, fontSize * 0.5f}, {1, 1, 1, 0.15f}, 16);
    kit.Title(root, name + "Text", text, {0, 0}, fontSize, Palette::kCream, 600);
    return root;
}

void BuildTop(UiKit& kit, engine::GameObject* root, UIGamePlay* hud) {
    // The score has the corner to itself, left of the caption plate.
    hud->txtScoreKnife = kit.Title(root, "txtScoreKnife", "0", {-262, 586}, TypeScale::kTitle, Palette::kCream, 166);
    hud->txtScoreKnife->align = engine::TextAlign::Left;
    kit.Box(root, "StagePlate", {0, kStageCaptionY}, kStagePlateSize, uistyle::WithAlpha(Palette::kPanelInset, 0.7f),
            int(kStagePlateSize.y / 2));
    hud->txtStage = kit.Title(root, "txtStage", L("common.stage_n", {{"stage", "1"}}), {0, kStageCaptionY}, TypeScale::kBody, Palette::kGold,
                              kStagePlateSize.x - 30);
    // Five dots: four stages and the boss, whose dot is larger and red.
    for (int i = 0; i < 5; ++i) {
        bool boss = i == 4;
        float size = boss ? 34 : 26;
        engine::Vec2 pos{-2 * kDotGap + kDotGap * float(i), kDotsY};
        kit.builder().Image(root, "dotBack" + std::to_string(i), "ui_dot", pos, {size + 8, size + 8},
                            uistyle::WithAlpha(Palette::kInk, 0.6f));
        kit.builder().Image(root, "dotRing" + std::to_string(i), "ui_ring", pos, {size + 8, size + 8},
                            uistyle::WithAlpha(Palette::kCream, 0.45f));
        auto* dot = kit.builder().Image(root, "iconDot" + std::to_string(i), "ui_dot", pos, {size, size},
                                        boss ? Palette::kRed : Palette::kGold);
        hud->iconDot.push_back(RectOf(&dot->gameObject()));
    }
}

void BuildKnifeColumn(UiKit& kit, engine::GameObject* root, UIGamePlay* hud) {
    // A pale capsule behind the icons, so the knives already thrown (painted black) still
    // read against the dark background.
    auto* column = kit.builder().Image(root, "groupKnife", "ui_panel", {-310, -380}, {40, 40},
                                       uistyle::WithAlpha(Palette::kCream, 0.13f));
    column->gameObject().AddComponent<PoolCountKnife>();
    hud->groupKnife = RectOf(&column->gameObject());
    hud->knifeIcon = {"KnifeIcon", [](engine::Engine& eng) {
                          auto* icon = eng.scene().CreateObject("KnifeIcon");
                          icon->AddComponent<engine::RectTransform>()->sizeDelta = kKnifeIconSize;
                          icon->AddComponent<engine::UIImage>()->sprite = eng.sprites().Find("ui_knife_icon");
                          return icon;
                      }};
}

void BuildBanners(UiKit& kit, engine::GameObject* root, UIGamePlay* hud) {
    hud->txtDefeat = kit.builder().Group(Ribbon(kit, root, "txtDefeat", L("hud.defeat"), kCaptionY, Palette::kRed, 72), 0);
    hud->txtNextBoss =
        kit.builder().Group(Ribbon(kit, root, "txtNextBoss", L("hud.next_boss"), kCaptionY, Palette::kPurple, 60), 0);
    hud->txtNextStage =
        kit.builder().Group(Ribbon(kit, root, "txtNextStage", L("hud.next_stage"), kCaptionY, Palette::kBlue, 60), 0);
    hud->secondChange = Ribbon(kit, root, "secondChange", L("hud.second_chance"), kBannerY, Palette::kGreen, 60);
    hud->extraContinue = Ribbon(kit, root, "extraContinue", L("hud.extra_continue"), kBannerY, Palette::kTeal, 60);
    hud->secondChange->SetActive(false);
    hud->extraContinue->SetActive(false);

    // The boss banner: a great sword and the lettering slide in from opposite sides.
    auto* sword = kit.builder().Rect(root, "imageKiem", {-800, -130}, {420, 120});
    auto* blade = kit.builder().Image(sword, "Sword", "knife_0", {0, 0}, {80, 420});
    blade->gameObject().transform.localRotation = -90;
    blade->preserveAspect = true;
    hud->imageKiem = RectOf(sword);
    auto* fight = kit.builder().Rect(root, "imageBossFight", {800, -280}, {640, 150});
    kit.Box(fight, "Plate", {0, -8}, {600, 130}, uistyle::Darker(Palette::kRed, 0.5f), 34);
    kit.Box(fight, "PlateFace", {0, 0}, {600, 130}, Palette::kRed, 34);
    kit.Box(fight, "PlateShine", {0, 32}, {580, 46}, {1, 1, 1, 0.16f}, 20);
    auto* title = kit.Title(fight, "Lettering", L("hud.boss_fight"), {0, 2}, TypeScale::kTitle, Palette::kGold, 580);
    title->shadowOffset = {0, -7};
    hud->imageBossFight = RectOf(fight);
}

}  // namespace

namespace {
// Under the ready knife until the run's first knife lands: which key throws.
void BuildThrowHint(UiKit& kit, engine::GameObject* root) {
    auto* text = kit.Title(root, "txtThrowHint", "", {0, kThrowHintY}, TypeScale::kSmall + 2,
                           uistyle::WithAlpha(Palette::kCream, 0.85f), 640);
    auto* hint = root->AddComponent<KeyHint>();
    hint->text = text;
    hint->formatKey = "hud.throw_hint";
    hint->visibleWhile = [] {
        return GameManager::ins && ControlGame::ins && ControlGame::ins->gameStatus == GameStatus::Play &&
               GameManager::ins->scoreKnife == 0;
    };
}
}  // namespace

UIGamePlay* HudLayout::Build(UiKit& kit, engine::GameObject* parent) {
    auto* root = kit.builder().Fill(parent, "UIGamePlay");
    auto* hud = root->AddComponent<UIGamePlay>();
    BuildTop(kit, root, hud);
    BuildKnifeColumn(kit, root, hud);
    BuildBanners(kit, root, hud);
    BuildThrowHint(kit, root);
    // The popups are created after the HUD parts so that they lie over them.
    hud->uiRevive = ReviveLayout::Build(kit, root);
    hud->challenge = ChallengePopupsLayout::BuildWinChallenge(kit, root);
    hud->unlockKnife = ChallengePopupsLayout::BuildUnlockKnife(kit, root);
    root->SetActive(false);
    return hud;
}
