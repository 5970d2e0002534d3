#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace engine {
class CanvasGroup;
class GameObject;
class UIText;
}  // namespace engine

// A short line over everything that answers an action with no screen of its own
// ("SOUND OFF", "SCREENSHOT SAVED", how to unlock what was tapped). A new line replaces
// the one showing. It lives on an object that is always active and shows its panel.
// It counts engine ticks, which go on under the pause card, and fades there too.
class Toast : public engine::Component {
public:
    static inline Toast* ins = nullptr;

    engine::GameObject* panel = nullptr;   // scene value
    engine::UIText* txtLine = nullptr;     // scene value
    engine::CanvasGroup* group = nullptr;  // scene value: fades the panel
    static constexpr double kShowSeconds = 1.6;
    static constexpr double kFadeSeconds = 0.3;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Shows `line` now. Safe when the scene has no toast (tests of other screens).
    static void Say(const std::string& line);
    // The line showing, "" when none: for the trace and the tests.
    std::string Showing() const;

private:
    void Show(const std::string& line);
    std::uint64_t shownTick_ = 0;
};
