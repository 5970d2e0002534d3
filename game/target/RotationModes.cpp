/*
 * Works out the target's speed one tick at a time for eight timed patterns, and drives two
 * coroutines that run over many frames. Each pattern steps its timers by Dt(), picks a speed and
 * ends in a single Turn. The current phase is not stored as such: it follows from the timers,
 * `countShake` and `isSwitchDirRotate`. The patterns share these fields and use them differently,
 * so a value that is not reset between stages becomes the next pattern's starting state. The
 * ControlTarget members at the end forward here.
 */
#include "game/target/RotationModes.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/Math.h"
#include "game/target/ControlTarget.h"

namespace {
constexpr float kSwingFactor = 1.5f;
constexpr int kModeXoay19Swings = 5;
constexpr float kModeXoay21RestSeconds = 0.2f;
constexpr int kModeXoay21Jolts = 2;
constexpr float kModeXoay22Left = 1.5f;
constexpr float kModeXoay22Right = -1.5f;
constexpr float kModeXoay23Left = 0.75f;
constexpr float kModeXoay23Right = -2.0f;
constexpr float kModeXoay24FirstHalfSwingSeconds = 0.45f;
// The shortening per pair of half-swings. It is the single-precision value just below
// 0.1f: with 0.1f itself the 60 Hz timers would end some half-swings a tick later.
constexpr float kModeXoay24ShorteningSeconds = 0.099999994f;
constexpr int kModeXoay24Pairs = 4;
constexpr float kModeXoay25FirstEarlySeconds = 0.1f;
constexpr float kModeXoay25SecondLateSeconds = 0.3f;
constexpr float kSlippyLegBudgetSeconds = 2.0f;
constexpr int kSlippyStepDegrees = 10;
constexpr float kIncreaseSpeedTarget = 5.0f;

float Direction(Rotate rotate) { return rotate == Rotate::Right ? -1.0f : 1.0f; }

// Rounds to a whole number, halves to even, in double precision.
double RoundHalfEven(double value) { return std::nearbyint(value); }

// ModeXoay22 and ModeXoay23: a left phase counted down by startTime, a right phase
// counted down by rotateTime.
void LeftThenRight(ControlTarget& target, float timeLeft, float timeRight, float left, float right) {
    const float dt = target.Dt();
    if (!target.isSetTime) {
        target.startTime = timeLeft;
        target.isSetTime = true;
        target.rotateTime = timeRight;
    }
    target.startTime = target.startTime - dt;
    if (target.startTime > 0) {
        // NOTE: copied on every left-phase tick, so the right phase lasts the value
        // passed on the last one.
        target.rotateTime = timeRight;
        target.speed = left * target.baseSpeed;
    } else {
        target.rotateTime = target.rotateTime - dt;
        if (target.rotateTime <= 0) {
            // The speed is left alone on this tick, so the target turns right once more. The next
            // tick takes `dt` off the fresh `timeLeft` and must find it above zero, since the left
            // branch is what reloads `rotateTime`; `timeLeft` therefore has to be longer than one
            // tick.
            target.startTime = timeLeft;
        } else {
            target.speed = right * target.baseSpeed;
        }
    }
    target.Turn(target.speed);
}
}  // namespace

void RotationModes::ModeXoay18(ControlTarget& target, float timeAngle, float timeRound, float timeGoc45,
                               Rotate rotate) {
    const float dt = target.Dt();
    const float d = Direction(rotate);
    const float b = target.baseSpeed;
    if (!target.isSetTime) {
        target.isSetTime = true;
        target.rotateTime = timeRound;
        target.timeSwitchDirection = timeAngle;
    }
    // This timer selects the first phase and goes on falling below zero during the other two,
    // which keeps them selected until it is reloaded.
    target.timeSwitchDirection = target.timeSwitchDirection - dt;
    if (target.timeSwitchDirection >= 0) {
        target.speed = d * b;
    } else if (target.isSwitchDirRotate) {
        target.rotateTime = target.rotateTime - dt;
        // The long turn runs straight into the next short one in the same direction. With a
        // `timeRound` of 1 s and a `timeAngle` of 0.5 s, that is about 1.5 s forward between two
        // turns back.
        if (target.rotateTime <= 0) {
            target.isSwitchDirRotate = false;
            target.rotateTime = timeRound;
            target.timeSwitchDirection = timeAngle;
        } else {
            target.speed = d * b;
        }
    } else {
        target.startTime = target.startTime + dt;
        if (target.startTime >= timeGoc45) {
            target.startTime = 0;
            target.isSwitchDirRotate = true;
        } else {
            target.speed = -d * b;
        }
    }
    target.Turn(target.speed);
}

void RotationModes::ModeXoay19(ControlTarget& target, float timeSwitch, float timeRotate, Rotate rotate) {
    const float dt = target.Dt();
    const float d = Direction(rotate);
    const float b = target.baseSpeed;
    if (!target.isSetTime) {
        target.rotateTime = timeRotate;
        target.isSetTime = true;
    }
    if (target.countShake >= kModeXoay19Swings) {
        target.rotateTime = target.rotateTime - dt;
        if (target.rotateTime <= 0) {
            target.countShake = 0;
            target.rotateTime = timeRotate;
        } else {
            target.speed = kSwingFactor * d * b;
        }
    } else {
        target.timeSwitchDirection = target.timeSwitchDirection + dt;
        if (target.timeSwitchDirection >= timeSwitch) {
            target.timeSwitchDirection = 0;
            target.countShake = target.countShake + 1;
            // Five flips are an odd number, so each full series leaves the flag reversed and the
            // next one opens the other way. From false with d = 1 the swings go -, +, -, +, -, and
            // after the long turn +, -, +, -, +. The flipping tick itself keeps the old speed.
            target.isSwitchDirRotate = !target.isSwitchDirRotate;
        } else {
            target.speed = kSwingFactor * b * (target.isSwitchDirRotate ? d : -d);
        }
    }
    target.Turn(target.speed);
}

void RotationModes::ModeXoay20(ControlTarget& target, float xSpeed, float delta) {
    const float dt = target.Dt();
    const float top = target.baseSpeed * xSpeed;
    if (target.isSwitchDirRotate) {
        // `delta` scales the climb but not this fall, so a larger value shortens the rise alone.
        target.speed = engine::Lerp(target.speed, 0, engine::Clamp01(dt));
    } else {
        target.speed = engine::Lerp(target.speed, top, engine::Clamp01(dt * delta));
    }
    // The easing never reaches its aim, so the turning points are where the speed rounds
    // to the aim: to one decimal at the top, to a whole number at the bottom.
    const double tenths = RoundHalfEven(double(target.speed) * 10.0) / 10.0;
    // With a top of 2.5, a speed of 2.46 gives 24.6, rounds to 25 and so counts as 2.5. On the way
    // down 0.5 rounds to 0, its even neighbour, and the climb starts again. Between the two marks
    // neither test holds and the flag keeps the easing going the same way.
    if (tenths >= double(top)) {
        target.isSwitchDirRotate = true;
    } else if (RoundHalfEven(double(target.speed)) <= 0.0) {
        target.isSwitchDirRotate = false;
    }
    target.Turn(target.speed);
}

void RotationModes::ModeXoay21(ControlTarget& target, float timeSwitch, float timeRoate, Rotate rotate) {
    const float dt = target.Dt();
    const float d = Direction(rotate);
    const float b = target.baseSpeed;
    if (!target.isSetTime) {
        target.rotateTime = timeRoate;
        target.isSetTime = true;
    }
    target.rotateTime = target.rotateTime - dt;
    if (target.rotateTime > 0) {
        target.speed = kSwingFactor * d * b;
    } else {
        target.startTime = target.startTime + dt;
        // `startTime` alone measures one jolt. With a `timeSwitch` of 0.3 the target turns back
        // until 0.3 s and rests until 0.5 s; then the count goes up and the clock restarts.
        if (target.startTime < timeSwitch) {
            target.speed = -kSwingFactor * d * b;
        } else if (target.startTime >= timeSwitch + kModeXoay21RestSeconds) {
            target.startTime = 0;
            target.countShake = target.countShake + 1;
        } else {
            target.speed = 0;
        }
        if (target.countShake >= kModeXoay21Jolts) {
            target.countShake = 0;
            target.startTime = 0;
            target.rotateTime = timeRoate;
        }
    }
    target.Turn(target.speed);
}

void RotationModes::ModeXoay22(ControlTarget& target, float timeLeft, float timeRight) {
    LeftThenRight(target, timeLeft, timeRight, kModeXoay22Left, kModeXoay22Right);
}

void RotationModes::ModeXoay23(ControlTarget& target, float timeLeft, float timeRight) {
    LeftThenRight(target, timeLeft, timeRight, kModeXoay23Left, kModeXoay23Right);
}

void RotationModes::ModeXoay24(ControlTarget& target, float timeRotate) {
    const float dt = target.Dt();
    const float b = target.baseSpeed;
    if (!target.isSetTime) {
        target.rotateTime = timeRotate;
        target.isSetTime = true;
        target.shakeTime = kModeXoay24FirstHalfSwingSeconds;
        // Not a timer in this mode: the field holds the amount taken off after each pair. The
        // half-swings come out near 0.45, 0.35, 0.25 and 0.15 s.
        target.timeSwitchDirection = kModeXoay24ShorteningSeconds;
    }
    target.rotateTime = target.rotateTime - dt;
    if (target.rotateTime > 0) {
        target.speed = b;
    } else {
        target.startTime = target.startTime + dt;
        if (target.startTime >= target.shakeTime) {
            target.startTime = 0;
            const bool wasCounterClockwise = target.isSwitchDirRotate;
            target.isSwitchDirRotate = !target.isSwitchDirRotate;
            // A pair is a clockwise half followed by a counter-clockwise one, so it closes when
            // the flag was true before the flip. Shortening just here gives both halves of a pair
            // the same length.
            if (wasCounterClockwise) {
                target.countShake = target.countShake + 1;
                target.shakeTime = target.shakeTime - target.timeSwitchDirection;
            }
        }
        if (target.countShake >= kModeXoay24Pairs) {
            target.shakeTime = kModeXoay24FirstHalfSwingSeconds;
            target.countShake = 0;
            target.rotateTime = timeRotate;
        } else {
            target.speed = target.isSwitchDirRotate ? b : -b;
        }
    }
    target.Turn(target.speed);
}

void RotationModes::ModeXoay25(ControlTarget& target, float timeRotate, float timeSwitch) {
    const float dt = target.Dt();
    if (!target.isSetTime) {
        target.rotateTime = timeRotate;
        target.isSetTime = true;
    }
    target.timeSwitchDirection = target.timeSwitchDirection + dt;
    if (target.countShake >= 2) {
        target.rotateTime = target.rotateTime - dt;
        if (target.rotateTime <= 0) {
            target.timeSwitchDirection = 0;
            target.countShake = 0;
        }
    } else {
        // With a `timeSwitch` of 1 the first reversal comes after about 0.9 s and the second about
        // 1.3 s later. The two cancel out, so the long turn goes the way the round began.
        const float limit = target.countShake == 0 ? timeSwitch - kModeXoay25FirstEarlySeconds
                                                   : timeSwitch + kModeXoay25SecondLateSeconds;
        if (target.timeSwitchDirection >= limit) {
            target.timeSwitchDirection = 0;
            target.rotateTime = timeRotate;
            target.countShake = target.countShake + 1;
            // Flips whatever the speed is; after ChangeStage that is +baseSpeed.
            target.speed = -target.speed;
        }
    }
    target.Turn(target.speed);
}

// The coroutine keeps `target` by reference, so the target must outlive it. Arguments of 10 and 30
// give rounds at 30, 20 and 10 degrees; a `maxAngle` below `minAngle` gives none. `speed` is read
// again at each step, so a change made meanwhile takes effect at once.
engine::Sequence RotationModes::Slippy(ControlTarget& target, int minAngle, int maxAngle) {
    target.isSwitchDirRotate = true;
    int max = maxAngle;
    while (max >= minAngle) {
        engine::Log::Debug(std::to_string(max));
        engine::Log::Debug("0");
        float bound = float(-max);
        float budget = kSlippyLegBudgetSeconds;
        // Adds up the steps of this loop and is not read from the target's real rotation. At speed
        // 2.5 and a `max` of 30, this leg takes 12 steps.
        float a = 0;
        // Clockwise out to -max.
        while (a > bound) {
            a = a - target.speed;
            target.Turn(-target.speed);
            budget = budget - target.Dt();
            // The budget is what ends a leg when the speed is zero or negative and `a` cannot
            // reach its bound. Breaking out skips the wait, so the next leg's first turn falls in
            // the same frame.
            if (budget <= 0) {
                engine::Log::Debug("Break");
                break;
            }
            co_await engine::NextFrame();
        }
        // Back to the middle, then counter-clockwise out to +max.
        bound = float(max);
        budget = kSlippyLegBudgetSeconds;
        a = float(-max);
        while (a < 0) {
            a = a + target.speed;
            budget = budget - target.Dt();
            target.Turn(target.speed);
            if (budget <= 0) break;
            co_await engine::NextFrame();
        }
        // NOTE: this leg spends what is left of the previous leg's budget.
        a = 0;
        while (a < bound) {
            a = a + target.speed;
            budget = budget - target.Dt();
            target.Turn(target.speed);
            if (budget <= 0) break;
            co_await engine::NextFrame();
        }
        a = float(-max);
        while (a > 0) {
            a = a - target.speed;
            budget = budget - target.Dt();
            target.Turn(target.speed);
            if (budget <= 0) break;
            co_await engine::NextFrame();
        }
        max = max - kSlippyStepDegrees;
    }
    target.isSwitchDirRotate = false;
}

engine::Sequence RotationModes::IncreaseSpeed(ControlTarget& target) {
    target.isSwitchDirRotate = true;
    float p = 0;
    do {
        // Each step starts from the speed already reached while the weight `p` grows. With `p`
        // rising by 0.25 a frame, 2.5 goes to 2.5, 3.125, 4.0625 and about 4.77; the loop ends
        // once `p` reaches 1, before that weight is applied.
        target.speed = engine::Lerp(target.speed, kIncreaseSpeedTarget, engine::Clamp01(p));
        co_await engine::NextFrame();
        // `speed_increaseSpeed` has to be above zero, or `p` never reaches 1 and the sequence does
        // not end.
        p = p + target.Dt() * target.speed_increaseSpeed;
    } while (p < 1);
}

// --- the controller's modes and sequences delegate here --------------------------------------
void ControlTarget::ModeXoay18(float timeAngle, float timeRound, float timeGoc45, Rotate rotate) {
    RotationModes::ModeXoay18(*this, timeAngle, timeRound, timeGoc45, rotate);
}
void ControlTarget::ModeXoay19(float timeSwitch, float timeRotate, Rotate rotate) {
    RotationModes::ModeXoay19(*this, timeSwitch, timeRotate, rotate);
}
void ControlTarget::ModeXoay20(float xSpeed, float delta) { RotationModes::ModeXoay20(*this, xSpeed, delta); }
void ControlTarget::ModeXoay21(float timeSwitch, float timeRoate, Rotate rotate) {
    RotationModes::ModeXoay21(*this, timeSwitch, timeRoate, rotate);
}
void ControlTarget::ModeXoay22(float timeLeft, float timeRight) { RotationModes::ModeXoay22(*this, timeLeft, timeRight); }
void ControlTarget::ModeXoay23(float timeLeft, float timeRight) { RotationModes::ModeXoay23(*this, timeLeft, timeRight); }
void ControlTarget::ModeXoay24(float timeRotate) { RotationModes::ModeXoay24(*this, timeRotate); }
// The long turn's time comes first here, but second in ModeXoay19 and ModeXoay21. Both arguments
// are floats, so a swapped call still compiles.
void ControlTarget::ModeXoay25(float timeRotate, float timeSwitch) { RotationModes::ModeXoay25(*this, timeRotate, timeSwitch); }
engine::Sequence ControlTarget::Slippy(int minAngle, int maxAngle) { return RotationModes::Slippy(*this, minAngle, maxAngle); }
engine::Sequence ControlTarget::IncreaseSpeed() { return RotationModes::IncreaseSpeed(*this); }
