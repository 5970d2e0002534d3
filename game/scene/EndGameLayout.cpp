#include "game/scene/EndGameLayout.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "game/scene/UiKit.h"
#include "game/screens/UIEndGame.h"

namespace {
const engine::Color kGold = uistyle::Palette::kGold;
const engine::Color kGreen = uistyle::Palette::kGreen;
const engine::Color kRed = uistyle::Palette::kRed;
const engine::Color kBlue = uistyle::Palette::kBlue;
const engine::Color kShade = uistyle::Palette::kShade;
const engine::Color kPanel = uistyle::Palette::kPanel;
}  // namespace

UIEndGame* EndGameLayout::Build(UiKit& kit, engine::GameObject* parent) {
    UiBuilder& b = kit.builder();
    engine::GameObject* canvas = parent;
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

