#pragma once
#include "game/target/Rotate.h"

class ControlTarget;

// The timed rotation primitives the stage routines are built from. Each is called once
// per tick while the game is in Play, with the same arguments every tick; it updates the
// target's scratch fields and then turns the target by `speed` (degrees per tick,
// positive counter-clockwise). Timers advance by ControlTarget::Dt(). A primitive sets
// its timers up on the first tick after ChangeStage, which clears `isSetTime`.
//
// All arithmetic is single precision on purpose: phase lengths are counted by float
// timers, and a different precision would move some boundaries by a tick.
class RotationPatterns {
public:
    // Turns `timeRotate` s at baseSpeed x xSpeed, slows by speedSlow per tick to a stop,
    // rests `timesStop` s, then starts again at full speed.
    static void XoayDung(ControlTarget& target, float timesStop, float timeRotate, Rotate rotate, float xSpeed);
    // Turns counter-clockwise `timeSwitch` s, runs down, rests `timesStop` s, turns
    // clockwise `timeSwitch` s, stops at once, rests, and again.
    static void XoayXuoiNguoc(ControlTarget& target, float timesStop, float timeSwitch);
    // Turns `timeRotate` s at baseSpeed x xSpeed, then maxShake + 1 jerks of `timeShake` s
    // at +/- baseSpeed with alternating direction.
    static void XoayGiatNheTraiPhai(ControlTarget& target, float timeRotate, float timeShake, float xSpeed);
    // Rocks like a pendulum: eases the speed towards +/- 2 x baseSpeed and reverses the aim
    // each time the target has swung past 60 degrees. `timeSwitch` is not used.
    static void LatDat(ControlTarget& target, float timeSwitch, float delta);
    // Turns `timeRotate` s, then twice: rests `timesStop` s and turns `timeShake` s.
    static void XoayDung2(ControlTarget& target, float timesStop, float timeRotate, float timeShake, Rotate rotate);
};
