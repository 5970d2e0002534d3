#pragma once
#include <vector>

namespace engine {
class Engine;
}
class ControlTarget;

// Where the target will stand over the next ticks: runs its stage routine ahead on the live
// target and puts everything back (its fields, its rotation, the random generator), so the
// game goes on exactly as if nothing had looked.
//
// NOTE: every field a routine may change must be saved here; a routine that starts a tween
// or a timed sequence could not be run ahead this way (none does).
class TargetForecast {
public:
    // The target's turn (degrees, counter-clockwise) after 1, 2, ... `ticks` more updates.
    static std::vector<float> Turns(engine::Engine& engine, ControlTarget& target, int ticks);
};
