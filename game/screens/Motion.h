#pragma once

namespace engine {
class Engine;
}

// The player's reduced-motion choice ("ReducedMotion" in the preferences): no screen
// shake and no hit bounce, and short fades where screens slide and pop. Only looks
// change: every timing the game waits on stays the same.
class Motion {
public:
    static bool Reduced(engine::Engine& e);
    // How long a fade that stands in for a slide or a pop takes, at most.
    static constexpr float kFadeSeconds = 0.2f;
};
