#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "game/screens/ControlUI.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class UIImage;
class UIText;
}  // namespace engine

// The hub: the equipped knife, the best score and stage, the play row and the bottom
// row of buttons to every other screen. Its buttons slide in when it opens and out when
// the player leaves for the shop; the play button fades it out into a normal run.
class UIHome : public ControlUI {
public:
    engine::UIImage* imageKnife = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    std::vector<engine::RectTransform*> botGroup;
    std::array<engine::RectTransform*, 2> btnPlay{};
    engine::RectTransform* logo = nullptr;
    std::vector<engine::Vec2> posBegin;
    std::vector<engine::Vec2> posEnd;
    engine::UIText* txtHighScore = nullptr;
    engine::UIText* txtHighStage = nullptr;

    // Scene values: where the play row and the logo rest and wait off-screen.
    engine::Vec2 playLeftIn{-160, -220};
    engine::Vec2 playLeftOut{-800, -220};
    engine::Vec2 playRightIn{160, -220};
    engine::Vec2 playRightOut{800, -220};
    engine::Vec2 logoIn{40, 447};
    engine::Vec2 logoOut{40, 1200};

    static constexpr float kShowSeconds = 0.5f;
    static constexpr float kHideSeconds = 0.2f;
    static constexpr float kFadeSeconds = 0.2f;

    void ShowHome();
    void Show(bool value) override;
    void HideHome(std::function<void()> action = nullptr);
    void PlayGame();
    // Puts a knife sprite in the picture, at its native size.
    void ShowKnife(const std::string& spriteName);

private:
    bool starting_ = false;  // the play fade is running; further taps wait for the run
};
