#pragma once
#include <functional>

#include "engine/Math.h"
#include "engine/Sequence.h"
#include "game/screens/ControlUI.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class UIImage;
class UIText;
}  // namespace engine

// The end-of-game screen: score and stage (or the failed challenge step), and the ways on:
// play again, the knife shop, more knives, apples for a video. The first three leave
// through the screen's hide (it fades and sinks away) and only one of them is taken.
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
    // Where the hide sinks the score group to, canvas units below its place.
    float hideDropUnits = 120.0f;

    // Replays a failed challenge rung; set by the challenge screen. Without it a replay
    // starts a normal run.
    std::function<void()> playChallengeAgain;

    static constexpr int kMoreAppleBase = 50;  // apples a video pays besides the power-up's

    void Awake() override;
    void Show(bool value) override;
    void ShowEndGame();
    void Restart();
    void KnifeShop();
    void GetMoreKnife();
    void MoreApple();
    // Back to the home screen, after the hide like the other ways on.
    void Home();

private:
    engine::Sequence Hide(std::function<void()> callback);
    // Starts the hide and then `then`, unless the screen is already leaving.
    void Leave(std::function<void()> then);
    bool leaving_ = false;  // a button was pressed; the screen is on its way out
    // The groups' places, taken when the screen starts, restored when it is shown.
    engine::Vec2 scoreHome_{};
    engine::Vec2 failedHome_{};
};
