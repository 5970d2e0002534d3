/*
 * Records how far a target turns in each step and condenses the record into phases of rest, steady
 * speed or ramp. The constructor sets up a small scene with a controller in Play and one target.
 * Record and RecordCalls note a starting angle, advance the motion step by step and let TakeTurn
 * measure each step. Compress and Describe then work on the recorded numbers alone.
 */
#include "support/TargetMotion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/GameObject.h"
#include "game/play/ControlGame.h"
#include "game/target/ControlTarget.h"

namespace testsupport {

namespace {
// Speeds closer to zero than this count as rest; ticks whose turns differ by less than
// this count as the same speed (the smallest real speed step is several times larger).
constexpr float kRestDegrees = 1e-4f;
constexpr float kSameDegrees = 5e-4f;
// Two full circles, so taking it off leaves the target facing the same way.
constexpr float kWrapDegrees = 720.0f;

int SignOf(float turn) { return turn > kRestDegrees ? 1 : (turn < -kRestDegrees ? -1 : 0); }
}  // namespace

TargetMotion::TargetMotion(float speedSlow, std::uint64_t seed) : host_(dir_.path(), seed) {
    engine::Scene& scene = host_.engine().scene();
    game_ = scene.CreateObject("ControlGame")->AddComponent<ControlGame>();
    game_->gameStatus = GameStatus::Play;
    // A controller left published by an earlier scene would make this one remove itself.
    if (ControlGame::ins != game_) ADD_FAILURE() << "another ControlGame is still published";
    target_ = scene.CreateObject("Target")->AddComponent<ControlTarget>();
    target_->baseSpeed = kBaseSpeed;
    target_->speedSlow = speedSlow;
}

TargetMotion::~TargetMotion() = default;

// Measures the turn before wrapping and stores the angle after it, so the wrap itself never counts
// as motion: going from 715 to 725 gives 10, and the next turn is measured from 5. Without
// wrapping, a float angle near 8192 moves in steps of about 0.001, coarser than kSameDegrees.
float TargetMotion::TakeTurn() {
    engine::Transform& tr = target_->transform();
    float angle = tr.rotation();
    float turn = angle - lastAngle_;
    while (tr.localRotation >= kWrapDegrees) tr.localRotation -= kWrapDegrees;
    while (tr.localRotation <= -kWrapDegrees) tr.localRotation += kWrapDegrees;
    lastAngle_ = tr.rotation();
    return turn;
}

std::vector<float> TargetMotion::Record(int ticks) { return Record(ticks, {}); }

std::vector<float> TargetMotion::Record(int ticks, const std::function<void(float)>& afterTick) {
    std::vector<float> turns;
    turns.reserve(size_t(ticks));
    // Keeps any turning done before this recording out of the first entry.
    lastAngle_ = target_->transform().rotation();
    for (int i = 0; i < ticks; ++i) {
        host_.Tick();
        turns.push_back(TakeTurn());
        if (afterTick) afterTick(turns.back());
    }
    return turns;
}

std::vector<float> TargetMotion::RecordCalls(int count, const std::function<void(int)>& routine) {
    std::vector<float> turns;
    turns.reserve(size_t(count));
    lastAngle_ = target_->transform().rotation();
    for (int i = 0; i < count; ++i) {
        // The host isn't ticked here; the routine alone has to move the target.
        routine(i);
        turns.push_back(TakeTurn());
    }
    return turns;
}

// Splits the turns greedily, each phase covering ticks i to j - 1. With a base speed of 2, the
// turns 2 2 2 3 4 5 5 5 become 3 steady ticks at x1, a 2-tick ramp from x1.5 to x2, and 3 steady
// ticks at x2.5; the first 5 is handed back to the steady phase.
std::vector<MotionPhase> TargetMotion::Compress(const std::vector<float>& turns, float baseSpeed) {
    std::vector<MotionPhase> phases;
    const size_t n = turns.size();
    size_t i = 0;
    while (i < n) {
        const int sign = SignOf(turns[i]);
        size_t j = i + 1;
        bool ramp = false;
        // Compares with the phase's first tick, not the previous one, so a slow drift can't
        // stretch a steady phase without limit.
        if (j < n && SignOf(turns[j]) == sign && std::fabs(turns[j] - turns[i]) <= kSameDegrees) {
            while (j < n && SignOf(turns[j]) == sign && std::fabs(turns[j] - turns[i]) <= kSameDegrees) ++j;
        } else if (j < n && sign != 0 && SignOf(turns[j]) == sign) {
            ramp = true;
            const float dir = turns[j] > turns[i] ? 1.0f : -1.0f;
            while (j + 1 < n && SignOf(turns[j + 1]) == sign && (turns[j + 1] - turns[j]) * dir > kSameDegrees) ++j;
            ++j;
            // A last tick that the next tick repeats starts a steady phase: a step from one
            // steady speed to another is not a ramp.
            if (j < n && SignOf(turns[j]) == sign && std::fabs(turns[j] - turns[j - 1]) <= kSameDegrees) --j;
            // A single tick is no ramp: in 2 3 3 the lone 2 becomes a steady phase of one tick.
            ramp = j - i > 1;
        }
        MotionPhase p;
        p.sign = sign;
        p.ramp = ramp;
        p.startFactor = std::fabs(turns[i]) / baseSpeed;
        p.endFactor = std::fabs(turns[j - 1]) / baseSpeed;
        p.ticks = int(j - i);
        phases.push_back(p);
        i = j;
    }
    return phases;
}

std::string TargetMotion::Describe(const std::vector<MotionPhase>& phases) {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(2);
    for (const MotionPhase& p : phases) {
        const char* way = p.sign > 0 ? "ccw" : (p.sign < 0 ? "cw" : "rest");
        out << "  " << way;
        // Rest has no speed worth printing, so only its length is shown.
        if (p.sign != 0) {
            out << " x" << p.startFactor;
            if (p.ramp) out << "->" << p.endFactor;
        }
        out << " " << p.ticks << "t (" << p.seconds() << "s)\n";
    }
    return out.str();
}

}  // namespace testsupport
