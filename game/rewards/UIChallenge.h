#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"
#include "game/screens/ControlUI.h"

namespace engine {
class RectTransform;
class UIImage;
class UIText;
}  // namespace engine

struct DataChallenge;

// The challenge screen: one button per challenge ladder, each showing its current rung,
// sliding in when the screen opens. A button starts that ladder's current rung.
class UIChallenge : public ControlUI {
public:
    // Title of the rung being played (the challenge's name and its rung counted from 1);
    // the gameplay screen shows it as its stage caption in challenge play.
    std::string nameChallenge;
    std::vector<engine::UIText*> txtStageChallenge;  // per button, its current rung
    std::vector<engine::RectTransform*> groupBtn;    // the buttons, slid in on opening
    std::vector<engine::Vec2> posBegin;              // where each button starts
    std::vector<engine::Vec2> posEnd;                // where each button comes to rest
    // Per button: its name and picture, one pip per rung (lit up to the current one), and the line that tells
    // where its next reward knife waits. Either may be empty.
    std::vector<std::vector<engine::UIImage*>> rungPips;
    std::vector<engine::UIText*> txtReward;
    std::vector<engine::UIText*> txtName;  // per button, the challenge's name
    std::vector<engine::UIImage*> imageChallenge;  // per button, the challenge's picture

    // Scene value: how long the buttons take to slide in.
    float slideSeconds = 0.5f;

    void ShowChallenge();
    void AnimShow();
    // Starts the current rung of challenge id (also the end screen's replay of a failed
    // rung). An id that names no challenge starts nothing.
    void PlayGame(int id);

    // Scene values: the pips' colours for rungs won, the rung to play, rungs ahead.
    engine::Color pipWon{1.0f, 0.79f, 0.25f, 1};
    engine::Color pipCurrent{1, 1, 1, 1};
    engine::Color pipAhead{1, 1, 1, 0.22f};

    // The caption a rung is played under.
    static std::string RungTitle(const std::string& name, int levelBoss);
    // Where the ladder's next reward knife waits.
    static std::string RewardLine(const DataChallenge& c);

private:
    void PaintPips(const std::vector<engine::UIImage*>& pips, int levelBoss) const;
};
