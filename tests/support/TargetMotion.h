#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "backend/headless/HeadlessHost.h"
#include "support/TempDir.h"

class ControlGame;
class ControlTarget;

namespace testsupport {

// One stretch of a target's motion: the ticks over which it turned the same way either at
// a steady speed or at a speed that kept rising (or kept falling). Factors are turn per
// tick divided by baseSpeed, always positive; sign is +1 counter-clockwise, -1 clockwise,
// 0 at rest.
struct MotionPhase {
    int sign = 0;
    bool ramp = false;
    float startFactor = 0;
    float endFactor = 0;
    int ticks = 0;
    double seconds() const { return ticks / 60.0; }
};

// A bare play field for watching a target turn: a ControlGame in Play (no run is
// started) and a target with the given speeds, on the headless backend.
class TargetMotion {
public:
    static constexpr float kBaseSpeed = 2.5f;

    explicit TargetMotion(float speedSlow = 0.1f, std::uint64_t seed = 7);
    ~TargetMotion();

    ControlTarget& target() { return *target_; }
    ControlGame& game() { return *game_; }
    backend::HeadlessHost& host() { return host_; }

    // Runs the engine for `ticks` ticks and returns the turn of each tick in degrees.
    std::vector<float> Record(int ticks);
    std::vector<float> RecordSeconds(double seconds) { return Record(int(seconds * 60.0 + 0.5)); }
    // As Record, but also calls `afterTick` after each tick (with the tick's turn).
    std::vector<float> Record(int ticks, const std::function<void(float turn)>& afterTick);

    // Calls `routine` `count` times outside the frame loop (each call stands for one tick
    // of Play) and returns the turn of each call; for feeding a primitive or mode
    // arguments that change from tick to tick.
    std::vector<float> RecordCalls(int count, const std::function<void(int call)>& routine);

    // Cuts per-tick turns into phases.
    static std::vector<MotionPhase> Compress(const std::vector<float>& turns, float baseSpeed = kBaseSpeed);
    static std::string Describe(const std::vector<MotionPhase>& phases);

private:
    // The turn since the last call, split off from the target's angle. The angle is kept
    // within two full turns so that its float resolution stays far below the smallest
    // speed step; taking 720 degrees off leaves the orientation, even as a quaternion,
    // as it was.
    float TakeTurn();

    TempDir dir_;
    backend::HeadlessHost host_;
    ControlGame* game_ = nullptr;
    ControlTarget* target_ = nullptr;
    float lastAngle_ = 0;
};

}  // namespace testsupport
