/*
 * Predicts a target's rotation by calling its stage routine repeatedly on the live object and
 * noting the angle after each call. The routine's fields, the rotation and the engine's random
 * generator are copied beforehand and put back afterwards, and logging is muted in between.
 */
#include "app/TargetForecast.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/target/ControlTarget.h"

namespace {

// The routine's scratch state, as ControlTarget declares it.
struct RoutineState {
    float speed, speedLerp, baseSpeed, startTime, shakeTime, rotateTime, timeSwitchDirection, speedSlow,
        speed_increaseSpeed;
    int countShake, maxShake;
    bool isSwitchDirRotate, isSetTime, isRandomShake;
    float rotation;

    // The values are matched to the members by position, so this list must keep the order in which
    // the struct declares them.
    static RoutineState Of(const ControlTarget& t) {
        return {t.speed,      t.speedLerp,         t.baseSpeed,         t.startTime,
                t.shakeTime,  t.rotateTime,        t.timeSwitchDirection, t.speedSlow,
                t.speed_increaseSpeed, t.countShake, t.maxShake,        t.isSwitchDirRotate,
                t.isSetTime,  t.isRandomShake,     t.transform().localRotation};
    }
    // A field added to the struct must be restored here too, or the forecast's last value would
    // stay in the running game.
    void Into(ControlTarget& t) const {
        t.speed = speed;
        t.speedLerp = speedLerp;
        t.baseSpeed = baseSpeed;
        t.startTime = startTime;
        t.shakeTime = shakeTime;
        t.rotateTime = rotateTime;
        t.timeSwitchDirection = timeSwitchDirection;
        t.speedSlow = speedSlow;
        t.speed_increaseSpeed = speed_increaseSpeed;
        t.countShake = countShake;
        t.maxShake = maxShake;
        t.isSwitchDirRotate = isSwitchDirRotate;
        t.isSetTime = isSetTime;
        t.isRandomShake = isRandomShake;
        t.transform().localRotation = rotation;
    }
};

}  // namespace

std::vector<float> TargetForecast::Turns(engine::Engine& engine, ControlTarget& target, int ticks) {
    std::vector<float> turns;
    // Without a routine the target does not turn, and the caller still gets one entry per tick.
    if (!target.stageAction) return std::vector<float>(ticks, 0.0f);
    const RoutineState saved = RoutineState::Of(target);
    const engine::Random savedRandom = engine.random();
    engine::Log::SetMuted(true);
    for (int i = 0; i < ticks; ++i) {
        (target.*target.stageAction)();
        // Measured from the starting angle, not from the tick before: from 30, updates reaching 33
        // and 37 give 3 and 7.
        turns.push_back(target.transform().localRotation - saved.rotation);
    }
    engine::Log::SetMuted(false);
    saved.Into(target);
    // Restored so that the game draws the same random numbers it would have drawn without the
    // forecast.
    engine.random() = savedRandom;
    return turns;
}
