#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

// The bar under a run being watched: play / pause, 1x / 2x / 4x, skip ahead, export, back,
// the run's score and date and how far it has played.
//
// NOTE: none of it is an engine Button and nothing of it catches clicks: the game under it
// gets the recorded input, and a recorded press that landed here must go where it went
// when the run was played. Whoever runs the watch asks ActionAt with the watcher's own
// pointer and keys, and tells the bar what to show.
class UIWatchBar : public engine::Component {
public:
    static inline UIWatchBar* ins = nullptr;

    enum class Action { None, Back, PlayPause, Speed, Skip, Export };
    struct Control {
        Action action = Action::None;
        engine::Vec2 centre{};  // canvas units
        float radius = 0;
    };
    struct State {
        bool playing = true;
        int speed = 1;
        double playedSeconds = 0;
        double runSeconds = 0;
        bool ended = false;
    };

    // Scene values.
    std::vector<Control> controls;
    engine::UIImage* playIcon = nullptr;
    engine::UIText* speedText = nullptr;
    engine::UIText* caption = nullptr;
    engine::UIText* timeText = nullptr;
    engine::GameObject* progressFill = nullptr;  // a box, widened as the run plays
    float progressWidth = 0;
    engine::UIText* notice = nullptr;
    engine::GameObject* noticeBox = nullptr;

    void Awake() override;
    void OnDestroy() override;

    Action ActionAt(engine::Vec2 canvasPoint) const;
    // "SCORE 120  ·  24 DEC 2026".
    void SetRun(int score, const std::string& date);
    void Present(const State& state);
    // A line over the bar (what an export did); "" hides it.
    void Notice(const std::string& text);

    // "1:05" from seconds.
    static std::string Clock(double seconds);
};
