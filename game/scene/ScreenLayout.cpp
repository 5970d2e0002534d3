#include "game/scene/ScreenLayout.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/Slider.h"
#include "engine/UIImage.h"
#include "game/play/PoolCountKnife.h"
#include "game/scene/UiBuilder.h"
#include "game/screens/Revive.h"
#include "game/screens/UI.h"
#include "game/screens/UIBackGround.h"
#include "game/screens/UIChest.h"
#include "game/screens/UIEndGame.h"
#include "game/screens/UIGamePlay.h"
#include "game/screens/UIHome.h"

namespace {

const engine::Color kGold = UiBuilder::Hex(0xffc940);
const engine::Color kGreen = UiBuilder::Hex(0x3fbf5f);
const engine::Color kRed = UiBuilder::Hex(0xe0504a);
const engine::Color kBlue = UiBuilder::Hex(0x3b8fe0);
const engine::Color kShade = UiBuilder::Hex(0x10131c, 0.78f);
const engine::Color kPanel = UiBuilder::Hex(0x263046, 0.96f);

engine::GameObject* Canvas(engine::Engine& e, const char* name, int order) {
    auto* obj = e.scene().CreateObject(name);
    obj->AddComponent<engine::Canvas>()->sortingOrder = order;
    return obj;
}

UIBackGround* BuildBackground(UiBuilder& b, engine::GameObject* canvas, std::vector<engine::GameObject*>& coins) {
    auto* root = b.Fill(canvas, "UIBackGround");
    auto* bg = root->AddComponent<UIBackGround>();
    b.Image(root, "AppleIcon", "apple", {310, 596}, {44, 44});
    bg->txtApple = b.Text(root, "txtApple", "0", {150, 596}, 40, engine::Color::White(), engine::TextAlign::Right, 260);
    for (int i = 0; i < 3; ++i) {
        auto* coin = b.Image(root, "imageDola" + std::to_string(i), "coin", {310 - 46.0f * i, 544}, {38, 38});
        coin->gameObject().SetActive(false);
        coins.push_back(&coin->gameObject());
    }
    return bg;
}

UIHome* BuildHome(UiBuilder& b, engine::GameObject* canvas) {
    auto* root = b.Fill(canvas, "UIHome");
    auto* home = root->AddComponent<UIHome>();
    b.Text(root, "Title", "WHIRLWOOD", {0, 330}, 92, kGold);
    home->imageKnife = b.Image(root, "imageKnife", "knife_0", {0, -20}, {80, 384});
    home->txtBest = b.Text(root, "txtBest", "", {0, -300}, 38, engine::Color::White(), engine::TextAlign::Center);
    b.Text(root, "TapToPlay", "TAP TO PLAY", {0, -460}, 52, engine::Color::White());
    // The whole screen is the play button.
    auto* tap = b.Fill(root, "btnPlay");
    tap->AddComponent<engine::Button>()->onClick = [home] { home->PlayGame(); };
    return home;
}

Revive* BuildRevive(UiBuilder& b, engine::GameObject* parent) {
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
    b.Button(root, "btnContinue", "WATCH VIDEO", {0, -110}, {420, 96}, kGreen, [revive] { revive->Continue(); });
    auto* noThanks = b.Button(root, "btnNoThanks", "NO THANKS", {0, -220}, {300, 70}, kRed,
                              [revive] { revive->Nothanks(); });
    revive->btnNoThanks = &noThanks->gameObject();
    root->SetActive(false);
    return revive;
}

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

UIGamePlay* BuildGamePlay(UiBuilder& b, engine::GameObject* canvas) {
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
    hud->uiRevive = BuildRevive(b, root);
    return hud;
}

UIEndGame* BuildEndGame(UiBuilder& b, engine::GameObject* canvas) {
    auto* root = b.Fill(canvas, "UIEndGame");
    auto* end = root->AddComponent<UIEndGame>();
    end->_canvasGroup = b.Group(root);
    b.Image(root, "Shade", "ui_white", {0, 0}, {720, 1280}, kShade)->raycastTarget = true;
    auto* score = b.Rect(root, "imageScore", {0, 260}, {560, 360});
    b.Image(score, "Panel", "ui_panel_score", {0, 0}, {560, 360}, kPanel);
    b.Text(score, "Caption", "SCORE", {0, 110}, 44, kGold);
    end->txtScore = b.Text(score, "txtScore", "0", {0, 20}, 120, engine::Color::White());
    end->txtStage = b.Text(score, "txtStage", "STAGE 1", {0, -100}, 48, engine::Color::White());
    end->imageScore = score->GetComponent<engine::RectTransform>();
    auto* best = b.Text(score, "imageBest", "NEW BEST!", {0, 210}, 48, kGreen);
    end->imageBest = &best->gameObject();
    auto* failed = b.Rect(root, "imageFailedChallenge", {0, 260}, {560, 360});
    end->txtFailed = b.Text(failed, "txtFailed", "", {0, -40}, 44, engine::Color::White());
    end->logoChallenge = b.Image(failed, "logoChallenge", "", {0, 100}, {128, 128});
    end->imageFailedChallenge = failed->GetComponent<engine::RectTransform>();
    failed->SetActive(false);
    b.Button(root, "btnRestart", "PLAY AGAIN", {0, -140}, {440, 110}, kGreen, [end] { end->Restart(); });
    b.Button(root, "btnMoreApple", "+ APPLES (VIDEO)", {0, -280}, {440, 90}, kBlue, [end] { end->MoreApple(); });
    root->SetActive(false);
    return end;
}

}  // namespace

ScreenLayout::Result ScreenLayout::Build(engine::Engine& e) {
    UiBuilder b(e);
    Result result;
    auto* back = Canvas(e, "CanvasBackground", 0);
    auto* screens = Canvas(e, "CanvasScreens", 1);
    auto* ui = screens->AddComponent<UI>();
    result.ui = ui;
    ui->backGround = BuildBackground(b, back, result.imageDola);
    ui->home = BuildHome(b, screens);
    ui->gamePlay = BuildGamePlay(b, screens);
    ui->endGame = BuildEndGame(b, screens);
    ui->chest = b.Fill(screens, "UIChest")->AddComponent<UIChest>();
    ui->chest->gameObject().SetActive(false);
    ui->home->gameObject().SetActive(false);
    ui->gamePlay->gameObject().SetActive(false);
    return result;
}
