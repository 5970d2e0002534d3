#pragma once
#include <functional>

#include "engine/Sequence.h"
#include "game/screens/ControlUI.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class UIImage;
class UIText;
}  // namespace engine

// The end-of-game screen: score and stage (or the failed challenge step), and the ways on.
class UIEndGame : public ControlUI {
public:
    engine::CanvasGroup* _canvasGroup = nullptr;
    engine::UIText* txtScore = nullptr;
    engine::UIText* txtStage = nullptr;
    engine::UIText* txtFailed = nullptr;
    engine::UIImage* logoChallenge = nullptr;
    engine::GameObject* imageBest = nullptr;
    engine::RectTransform* imageScore = nullptr;
    engine::RectTransform* imageFailedChallenge = nullptr;

    // How long the screen's hide takes before a button's action runs.
    float hideSeconds = 0.417f;

    void Show(bool value) override;
    void ShowEndGame();
    void Restart();
    void KnifeShop();
    void GetMoreKnife();
    void MoreApple();

private:
    engine::Sequence Hide(std::function<void()> callback);
    bool leaving_ = false;  // a button was pressed; the screen is on its way out
};
