#pragma once
#include "engine/Sequence.h"
#include "game/target/Rotate.h"

class ControlTarget;

// The rotation modes of the later stages, and two timed sequences offered to designers.
// Like RotationPatterns, each mode runs once per tick while the game is in Play, updates
// the target's scratch fields and then turns the target by `speed` (degrees per tick,
// positive counter-clockwise); timers advance by ControlTarget::Dt(), in single precision.
class RotationModes {
public:
    // A short turn in `rotate`'s direction (`timeAngle` s), a turn the other way
    // (`timeGoc45` s), a long turn in `rotate`'s direction (`timeRound` s), repeated.
    static void ModeXoay18(ControlTarget& target, float timeAngle, float timeRound, float timeGoc45, Rotate rotate);
    // Five swings of `timeSwitch` s, then a long turn of `timeRotate` s, all at 1.5 x
    // baseSpeed. NOTE: the swing counter is not set up and counts on from the last stage.
    static void ModeXoay19(ControlTarget& target, float timeSwitch, float timeRotate, Rotate rotate);
    // Eases up to baseSpeed x xSpeed, eases down to a near stop, repeated.
    static void ModeXoay20(ControlTarget& target, float xSpeed, float delta);
    // A long turn at 1.5 x baseSpeed, then twice: a short turn the other way and a rest.
    static void ModeXoay21(ControlTarget& target, float timeSwitch, float timeRoate, Rotate rotate);
    // Counter-clockwise `timeLeft` s at 1.5 x, clockwise `timeRight` s at 1.5 x. The right
    // phase lasts the `timeRight` passed on the last left-phase tick.
    static void ModeXoay22(ControlTarget& target, float timeLeft, float timeRight);
    // As ModeXoay22 at 0.75 x counter-clockwise and 2 x clockwise.
    static void ModeXoay23(ControlTarget& target, float timeLeft, float timeRight);
    // A turn of `timeRotate` s, then four pairs of half-swings 0.1 s shorter each pair.
    static void ModeXoay24(ControlTarget& target, float timeRotate);
    // Reverses, reverses back, then keeps turning `timeRotate` s. NOTE: the switch counter
    // is not set up and counts on from the last stage.
    static void ModeXoay25(ControlTarget& target, float timeRotate, float timeSwitch);

    // Swings the target through angles shrinking by 10 degrees from `maxAngle` down to
    // `minAngle`, each leg capped at 2 s. Runs to its end whatever the game state.
    static engine::Sequence Slippy(ControlTarget& target, int minAngle, int maxAngle);
    // Eases `speed` towards 5 at the rate speed_increaseSpeed, then leaves it there.
    static engine::Sequence IncreaseSpeed(ControlTarget& target);
};
