#include "game/scene/HudLayout.h"

#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "game/play/PoolCountKnife.h"
#include "game/scene/ChallengePopupsLayout.h"
#include "game/scene/ReviveLayout.h"
#include "game/scene/UiKit.h"
#include "game/screens/UIGamePlay.h"

namespace {
const engine::Color kGold = uistyle::Palette::kGold;
const engine::Color kGreen = uistyle::Palette::kGreen;
const engine::Color kRed = uistyle::Palette::kRed;
const engine::Color kBlue = uistyle::Palette::kBlue;
const engine::Color kShade = uistyle::Palette::kShade;
const engine::Color kPanel = uistyle::Palette::kPanel;

void BuildBanners(UiBuilder& b, engine::GameObject* root, UIGamePlay* hud) {
    auto* defeat = b.Text(root, "txtDefeat", "DEFEAT", {0, -120}, 84, kRed);
    hud->txtDefeat = b.Group(&defeat->gameObject(), 0);
    auto* nextBoss = b.Text(root, "txtNextBoss", "NEXT: BOSS", {0, -120}, 64, kGold);
    hud->txtNextBoss = b.Group(&nextBoss->gameObject(), 0);
    auto* nextStage = b.Text(root, "txtNextStage", "NEXT STAGE", {0, -120}, 64, engine::Color::White());
    hud->txtNextStage = b.Group(&nextStage->gameObject(), 0);
    hud->secondChange = &b.Text(root, "secondChange", "SECOND CHANCE!", {0, -60}, 70, kGreen)->gameObject();
    hud->extraContinue = &b.Text(root, "extraContinue", "EXTRA CONTINUE!", {0, -60}, 70, kBlue)->gameObject();
    auto* sword = b.Image(root, "imageKiem", "knife_0", {-800, -130}, {56, 269});
    sword->gameObject().transform.localRotation = -90;
    hud->imageKiem = sword->gameObject().GetComponent<engine::RectTransform>();
    auto* fight = b.Text(root, "imageBossFight", "BOSS FIGHT!", {800, -280}, 96, kRed);
    hud->imageBossFight = fight->gameObject().GetComponent<engine::RectTransform>();
}

}  // namespace

UIGamePlay* HudLayout::Build(UiKit& kit, engine::GameObject* parent) {
    UiBuilder& b = kit.builder();
    engine::GameObject* canvas = parent;
    auto* root = b.Fill(canvas, "UIGamePlay");
    auto* hud = root->AddComponent<UIGamePlay>();
    hud->txtScoreKnife = b.Text(root, "txtScoreKnife", "0", {-200, 590}, 64, engine::Color::White(),
                                engine::TextAlign::Left, 260);
    hud->txtStage = b.Text(root, "txtStage", "STAGE 1", {0, 470}, 44, kGold);
    for (int i = 0; i < 5; ++i) {
        auto* dot = b.Image(root, "iconDot" + std::to_string(i), "ui_dot", {-88 + 44.0f * i, 420}, {26, 26}, kGold);
        b.Image(root, "dotBack" + std::to_string(i), "ui_ring", {-88 + 44.0f * i, 420}, {30, 30},
                UiBuilder::Hex(0xffffff, 0.5f));
        hud->iconDot.push_back(dot->gameObject().GetComponent<engine::RectTransform>());
    }
    auto* column = b.Rect(root, "groupKnife", {-300, 220}, {40, 40});
    column->AddComponent<PoolCountKnife>();
    hud->groupKnife = column->GetComponent<engine::RectTransform>();
    hud->knifeIcon = {"KnifeIcon", [](engine::Engine& eng) {
                          auto* icon = eng.scene().CreateObject("KnifeIcon");
                          auto* rt = icon->AddComponent<engine::RectTransform>();
                          rt->sizeDelta = {11, 42};
                          auto* img = icon->AddComponent<engine::UIImage>();
                          img->sprite = eng.sprites().Find("ui_knife_icon");
                          return icon;
                      }};
    BuildBanners(b, root, hud);
    hud->uiRevive = ReviveLayout::Build(kit, root);
    hud->challenge = ChallengePopupsLayout::BuildWinChallenge(kit, root);
    hud->unlockKnife = ChallengePopupsLayout::BuildUnlockKnife(kit, root);
    root->SetActive(false);
    return hud;
}

