#pragma once

#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

// The player's reduced-motion choice ("ReducedMotion" in the preferences): no screen
// shake and no hit bounce, and short fades where screens slide and pop. Only looks
// change: every timing the game waits on stays the same.
class Motion {
public:
    static bool Reduced(engine::Engine& e);
    // How long a fade that stands in for a slide or a pop takes, at most.
    static constexpr float kFadeSeconds = 0.2f;
    // A scale pop, or with reduced motion the end scale at once and a tween of the same
    // length that moves nothing, so what waits on it comes on the same tick.
    static engine::Tween Scale(engine::Engine& e, engine::Transform& t, engine::Vec3 to, float seconds);
};
