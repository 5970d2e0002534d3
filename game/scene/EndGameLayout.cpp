#include "game/scene/EndGameLayout.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "game/scene/UiKit.h"
#include "game/screens/UIEndGame.h"

using uistyle::Palette;

UIEndGame* EndGameLayout::Build(UiKit& kit, engine::GameObject* parent) {
    UiBuilder& b = kit.builder();
    engine::GameObject* canvas = parent;
    auto* root = b.Fill(canvas, "UIEndGame");
    auto* end = root->AddComponent<UIEndGame>();
    end->_canvasGroup = b.Group(root);
    b.Image(root, "Shade", "ui_white", {0, 0}, {720, 1280}, Palette::kShade)->raycastTarget = true;
    auto* score = kit.Panel(root, "imageScore", {0, 260}, {560, 360});
    kit.Title(score, "Caption", "SCORE", {0, 110}, uistyle::TypeScale::kBody + 8, Palette::kGold);
    end->txtScore = kit.Title(score, "txtScore", "0", {0, 20}, 120, Palette::kCream);
    end->txtStage = kit.Title(score, "txtStage", "STAGE 1", {0, -100}, 48, Palette::kCream);
    end->imageScore = score->GetComponent<engine::RectTransform>();
    end->imageBest = kit.Badge(score, "imageBest", "NEW BEST!", {0, 186}, Palette::kGreen);
    auto* failed = b.Rect(root, "imageFailedChallenge", {0, 260}, {560, 360});
    end->txtFailed = b.Text(failed, "txtFailed", "", {0, -40}, 44, Palette::kCream);
    end->logoChallenge = b.Image(failed, "logoChallenge", "", {0, 100}, {128, 128});
    end->imageFailedChallenge = failed->GetComponent<engine::RectTransform>();
    failed->SetActive(false);
    kit.Button(root, "btnRestart", UiKit::RoleLook("icon_play", "PLAY AGAIN", Palette::kGreen, {440, 120}), {0, -140},
               [end] { end->Restart(); })
        ->defaultFocus = true;
    kit.Button(root, "btnMoreApple", UiKit::RoleLook("icon_video", "+ APPLES", Palette::kBlue, {440, 100}), {0, -290},
               [end] { end->MoreApple(); });
    root->SetActive(false);
    return end;
}

