/*
 * Runs five rotation patterns as small state machines over the target's scratch fields, one step
 * per call. Four of them count a turning timer down, then use `startTime` to time the rests or
 * jerks that follow, and reload the timer to begin again; LatDat is steered by the target's real
 * rotation instead. Each call ends in one Turn with the speed just chosen. The counters and flags
 * are shared between patterns, and the set-up blocks load timers without clearing them. The
 * ControlTarget members at the end forward here.
 */
#include "game/target/RotationPatterns.h"

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "game/target/ControlTarget.h"

namespace {
// The quaternion z of a 60-degree turn: sin(30 degrees).
constexpr float kSwingLimitQuaternionZ = 0.5f;
constexpr float kSwingSpeedFactor = 2.0f;
// Set up by LatDat for symmetry with the other routines; nothing reads it afterwards.
constexpr float kLatDatSwitchSeconds = 0.32f;
}  // namespace

void RotationPatterns::XoayDung(ControlTarget& target, float timesStop, float timeRotate, Rotate rotate,
                                float xSpeed) {
    const float dt = target.Dt();
    const float full = target.baseSpeed * xSpeed;
    if (rotate == Rotate::Right) {
        if (!target.isSetTime) {
            target.rotateTime = timeRotate;
            target.isSetTime = true;
            target.speed = -full;
        }
        // Goes on falling below zero while the target slows and rests, so the else branch stays
        // chosen until the reload.
        target.rotateTime = target.rotateTime - dt;
        if (target.rotateTime > 0) {
            target.speed = -full;
        } else {
            // With a full speed of 2.5 and a `speedSlow` of 0.5 the target stops on the fifth
            // tick. `speedSlow` has to be above zero, or the rest is never reached.
            target.speed = target.speed + target.speedSlow;
            if (target.speed >= 0) {
                // Cuts off any overshoot, which would turn the target backwards. During the rest
                // each tick adds `speedSlow` to zero and lands here again, so the rest clock keeps
                // running.
                target.speed = 0;
                target.startTime = target.startTime + dt;
                if (target.startTime >= timesStop) {
                    target.rotateTime = timeRotate;
                    target.startTime = 0;
                }
            }
        }
    } else {
        // NOTE: the counter-clockwise set-up leaves `speed` alone; the full speed comes
        // from the turning branch on the same tick anyway.
        if (!target.isSetTime) {
            target.rotateTime = timeRotate;
            target.isSetTime = true;
        }
        target.rotateTime = target.rotateTime - dt;
        if (target.rotateTime > 0) {
            target.speed = full;
        } else {
            target.speed = target.speed - target.speedSlow;
            if (target.speed <= 0) {
                target.speed = 0;
                target.startTime = target.startTime + dt;
                if (target.startTime >= timesStop) {
                    target.rotateTime = timeRotate;
                    target.startTime = 0;
                }
            }
        }
    }
    target.Turn(target.speed);
}

void RotationPatterns::XoayXuoiNguoc(ControlTarget& target, float timesStop, float timeSwitch) {
    const float dt = target.Dt();
    if (!target.isSetTime) {
        target.timeSwitchDirection = timeSwitch;
        target.isSetTime = true;
    }
    target.timeSwitchDirection = target.timeSwitchDirection - dt;
    if (target.timeSwitchDirection <= 0) {
        engine::Log::Debug(target.isSwitchDirRotate ? "2" : "1");
        // NOTE: both directions run down through the same subtraction, so a clockwise
        // (negative) turn is at or below zero after the first step and stops at once.
        target.speed = target.speed - target.speedSlow;
        if (target.speed <= 0) {
            target.speed = 0;
            target.startTime = target.startTime + dt;
            if (target.startTime >= timesStop) {
                // The flag is true while the current turn is clockwise. Nothing sets the speed
                // again while the next turn's timer runs, so the value chosen here lasts that
                // whole turn, starting with the Turn below on this same tick.
                if (target.isSwitchDirRotate) {
                    target.isSwitchDirRotate = false;
                    target.speed = target.baseSpeed;
                } else {
                    target.isSwitchDirRotate = true;
                    target.speed = -target.baseSpeed;
                }
                target.startTime = 0;
                target.timeSwitchDirection = timeSwitch;
            }
        }
    }
    target.Turn(target.speed);
}

void RotationPatterns::XoayGiatNheTraiPhai(ControlTarget& target, float timeRotate, float timeShake, float xSpeed) {
    const float dt = target.Dt();
    if (!target.isSetTime) {
        target.rotateTime = timeRotate;
        target.isSetTime = true;
        // Set once here and again when a series ends, because the jerks overwrite `speed` and the
        // long turn itself never assigns it.
        target.speed = target.baseSpeed * xSpeed;
    }
    target.rotateTime = target.rotateTime - dt;
    if (target.rotateTime <= 0) {
        target.startTime = target.startTime + dt;
        if (target.startTime >= timeShake) {
            target.startTime = 0;
            target.countShake = target.countShake + 1;
            target.isSwitchDirRotate = !target.isSwitchDirRotate;
        }
        target.speed = target.isSwitchDirRotate ? target.baseSpeed : -target.baseSpeed;
        // Greater than, not equal, so a `maxShake` of 3 gives four jerks. The test has to follow
        // the choice of jerk speed, because it replaces that speed with the long turn's on the
        // closing tick.
        if (target.countShake > target.maxShake) {
            // The series is over. The jerk direction is not reset, so after an odd
            // number of jerks the next series starts the other way.
            target.startTime = 0;
            target.countShake = 0;
            target.rotateTime = timeRotate;
            target.isRandomShake = false;
            target.speed = target.baseSpeed * xSpeed;
        }
    }
    target.Turn(target.speed);
}

void RotationPatterns::LatDat(ControlTarget& target, float /*timeSwitch*/, float delta) {
    const float dt = target.Dt();
    if (!target.isSetTime) {
        target.speed = 0;
        target.timeSwitchDirection = kLatDatSwitchSeconds;
        target.isSetTime = true;
        target.speedLerp = kSwingSpeedFactor * target.baseSpeed;
    }
    target.startTime = target.startTime + dt;
    const float aim = target.isSwitchDirRotate ? -target.speedLerp : target.speedLerp;
    // Each tick covers a fraction of the gap to the aim. With a baseSpeed of 2.5 the aim is 5; at
    // a fraction of 0.1 the speed goes from 0 to 0.5 and then 0.95.
    target.speed = engine::Lerp(target.speed, aim, engine::Clamp01(dt * delta));
    // The aim reverses at the 60-degree marks, but the speed only eases towards it, so
    // every swing overshoots the mark.
    const float z = target.transform().QuaternionZ();
    // Between the two marks the flag is left as it is, so the aim holds until the target reaches
    // the opposite side.
    if (z <= -kSwingLimitQuaternionZ) {
        target.isSwitchDirRotate = false;
    } else if (z >= kSwingLimitQuaternionZ) {
        target.isSwitchDirRotate = true;
    }
    target.Turn(target.speed);
}

void RotationPatterns::XoayDung2(ControlTarget& target, float timesStop, float timeRotate, float timeShake,
                                 Rotate rotate) {
    const float dt = target.Dt();
    const float turning = rotate == Rotate::Right ? -target.baseSpeed : target.baseSpeed;
    if (!target.isSetTime) {
        target.rotateTime = timeRotate;
        target.isSetTime = true;
    }
    target.rotateTime = target.rotateTime - dt;
    if (target.rotateTime > 0) {
        target.speed = turning;
    } else if (target.countShake > 1) {
        // Both jolts done: the last jolt runs straight on into the next turn.
        target.countShake = 0;
        target.rotateTime = timeRotate;
    } else {
        target.startTime = target.startTime + dt;
        // With a `timesStop` of 0.5 and a `timeShake` of 0.2, the target rests until 0.5 s and
        // turns until 0.7 s; then the clock restarts for the second jolt.
        if (target.startTime < timesStop) {
            target.speed = 0;
        } else {
            if (target.startTime >= timesStop + timeShake) {
                target.startTime = 0;
                target.countShake = target.countShake + 1;
            }
            target.speed = turning;
        }
    }
    target.Turn(target.speed);
}

// --- the controller's primitives delegate here -----------------------------------------------
void ControlTarget::XoayDung(float timesStop, float timeRotate, Rotate rotate, float xSpeed) {
    RotationPatterns::XoayDung(*this, timesStop, timeRotate, rotate, xSpeed);
}
// RotationPlaceholder.cpp defines these same members, so a program can link one set or the other
// but not both.
void ControlTarget::XoayXuoiNguoc(float timesStop, float timeSwitch) {
    RotationPatterns::XoayXuoiNguoc(*this, timesStop, timeSwitch);
}
void ControlTarget::XoayGiatNheTraiPhai(float timeRotate, float timeShake, float xSpeed) {
    RotationPatterns::XoayGiatNheTraiPhai(*this, timeRotate, timeShake, xSpeed);
}
void ControlTarget::LatDat(float timeSwitch, float delta) { RotationPatterns::LatDat(*this, timeSwitch, delta); }
void ControlTarget::XoayDung2(float timesStop, float timeRotate, float timeShake, Rotate rotate) {
    RotationPatterns::XoayDung2(*this, timesStop, timeRotate, timeShake, rotate);
}
