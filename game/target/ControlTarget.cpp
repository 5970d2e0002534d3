/*
 * Turns a target by a routine chosen through a stage id. ChangeStage clears part of the scratch
 * state and binds one member function in stageAction; while the game is in Play, Update calls it
 * once per tick and then places the shadow. The bound Stage function forwards to a RotateID_
 * routine, which either turns the target directly or hands its tuning numbers to a shared
 * primitive. Set baseSpeed before calling ChangeStage, because speed is copied from it there;
 * until a routine is bound, Update turns nothing.
 */
#include "game/target/ControlTarget.h"

#include "engine/Collider2D.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "game/data/Motion.h"
#include "game/data/RunState.h"
#include "game/data/Tags.h"

namespace {
constexpr float kBounceHeight = 0.1f;
// Length of one leg, up or down, so a whole bounce takes 0.05 + 0.05 = 0.1 s.
constexpr float kBounceHalfSeconds = 0.05f;
}  // namespace

// Without a current run, or outside Play, the target keeps its angle: a live tween in `t` is
// killed, and neither the routine nor the shadow is updated.
void ControlTarget::Update() {
    if (!RunState::current || RunState::current->RunStatus() != GameStatus::Play) {
        if (t.Valid()) t.Kill();
        return;
    }
    if (stageAction) (this->*stageAction)();
    // Comes after the routine so that the shadow follows the pose of this tick rather than that of
    // the tick before.
    if (shadow) shadow->transform.Follow(transform(), shadowOffset);
}

void ControlTarget::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!RunState::current || RunState::current->RunStatus() != GameStatus::Play) return;
    if (other.gameObject().tag != Tags::knife) return;
    // Starting from the rest position keeps hits from adding up: with oldPos.y at 2 the peak is
    // 2.1, even if the last bounce was still in the air. The reset comes before the reduced-motion
    // return, so it happens with or without a bounce.
    transform().SetPosition(oldPos);
    if (Motion::Reduced(engine())) return;
    float restY = oldPos.y;
    // The completion callback runs after this method has returned, so it captures these pointers
    // and restY by value; references to the locals would dangle.
    engine::Transform* tr = &transform();
    engine::TweenManager* tweens = &engine().tweens();
    // NOTE: the bounce tweens are not kept in `t`, so leaving Play does not cut them short.
    tweens->MoveY(*tr, tr->position().y + kBounceHeight, kBounceHalfSeconds).OnComplete([tweens, tr, restY] {
        tweens->MoveY(*tr, restY, kBounceHalfSeconds);
    });
}

// Call it on every stage change, even to the same id, to restart a routine: the cleared flags are
// what make the one-time setup in RotateID_11 and RotateID_16 run again.
void ControlTarget::ChangeStage(int id) {
    isSwitchDirRotate = false;
    isSetTime = false;
    isRandomShake = false;
    startTime = 0;
    countShake = 0;
    speed = baseSpeed;
    static constexpr StageAction kStages[29] = {
        &ControlTarget::Stage1,  &ControlTarget::Stage2,  &ControlTarget::Stage3,  &ControlTarget::Stage4,
        &ControlTarget::Stage5,  &ControlTarget::Stage6,  &ControlTarget::Stage7,  &ControlTarget::Stage8,
        &ControlTarget::Stage9,  &ControlTarget::Stage10, &ControlTarget::Stage11, &ControlTarget::Stage12,
        &ControlTarget::Stage13, &ControlTarget::Stage14, &ControlTarget::Stage15, &ControlTarget::Stage16,
        &ControlTarget::Stage17, &ControlTarget::Stage18, &ControlTarget::Stage19, &ControlTarget::Stage20,
        &ControlTarget::Stage21, &ControlTarget::Stage22, &ControlTarget::Stage23, &ControlTarget::Stage24,
        &ControlTarget::Stage25, &ControlTarget::Stage26, &ControlTarget::Stage27, &ControlTarget::Stage28,
        &ControlTarget::Stage29,
    };
    // An id outside 0 to 28 leaves the earlier binding in place, although the scratch fields above
    // have already been reset.
    if (id >= 0 && id < 29) stageAction = kStages[id];
}

void ControlTarget::Turn(float s) { transform().Rotate(s); }

float ControlTarget::Dt() const { return float(engine().deltaTime()); }

// --- stage routines: each has the body of the RotateID_ routine of its id ------------------
void ControlTarget::Stage1() { RotateID_1(); }
// Stage1 and Stage2 share RotateID_1; from here on StageN runs RotateID_(N-1). Id 5, for example,
// binds Stage6, which runs RotateID_5.
void ControlTarget::Stage2() { RotateID_1(); }
void ControlTarget::Stage3() { RotateID_2(); }
void ControlTarget::Stage4() { RotateID_3(); }
void ControlTarget::Stage5() { RotateID_4(); }
void ControlTarget::Stage6() { RotateID_5(); }
void ControlTarget::Stage7() { RotateID_6_1(); }
void ControlTarget::Stage8() { RotateID_7_1(); }
void ControlTarget::Stage9() { RotateID_8(); }
void ControlTarget::Stage10() { RotateID_9_1(); }
void ControlTarget::Stage11() { RotateID_10_1(); }
void ControlTarget::Stage12() { RotateID_11(); }
void ControlTarget::Stage13() { RotateID_12(); }
void ControlTarget::Stage14() { RotateID_13_1(); }
void ControlTarget::Stage15() { RotateID_14_1(); }
void ControlTarget::Stage16() { RotateID_15(); }
void ControlTarget::Stage17() { RotateID_16(); }
void ControlTarget::Stage18() { RotateID_17(); }
void ControlTarget::Stage19() { RotateID_18(); }
void ControlTarget::Stage20() { RotateID_19(); }
void ControlTarget::Stage21() { RotateID_20(); }
void ControlTarget::Stage22() { RotateID_21(); }
void ControlTarget::Stage23() { RotateID_22(); }
void ControlTarget::Stage24() { RotateID_23(); }
void ControlTarget::Stage25() { RotateID_24(); }
void ControlTarget::Stage26() { RotateID_25(); }
void ControlTarget::Stage27() { RotateID_26(); }
void ControlTarget::Stage28() { RotateID_27(); }
void ControlTarget::Stage29() { RotateID_28(); }

// --- constant spins -------------------------------------------------------------------------
void ControlTarget::RotateID_0() { Turn(speed); }
// These factors scale the turn without writing to `speed`, and the tick length is not applied: at
// speed 2, RotateID_3 turns -3 degrees each tick, however long the tick was.
void ControlTarget::RotateID_1() { Turn(-speed); }
void ControlTarget::RotateID_2() { Turn(1.5f * speed); }
void ControlTarget::RotateID_3() { Turn(-1.5f * speed); }
void ControlTarget::RotateID_4() { Turn(0.5f * speed); }
void ControlTarget::RotateID_5() { Turn(-0.5f * speed); }

// --- patterns -------------------------------------------------------------------------------
void ControlTarget::RotateID_6_1() { XoayDung(0.75f, 2, Rotate::Left, 1); }
void ControlTarget::RotateID_6_2() { XoayDung(0.75f, 2, Rotate::Right, 1); }
void ControlTarget::RotateID_7_1() { XoayDung(0.75f, 3.5f, Rotate::Left, 1); }
void ControlTarget::RotateID_7_2() { XoayDung(0.75f, 3.5f, Rotate::Right, 1); }
void ControlTarget::RotateID_8() { XoayXuoiNguoc(0.75f, 1.75f); }
void ControlTarget::RotateID_9_1() { XoayDung(0.5f, 3, Rotate::Left, 1); }
void ControlTarget::RotateID_9_2() { XoayDung(0.5f, 3, Rotate::Right, 1); }
void ControlTarget::RotateID_10_1() { XoayDung(0.5f, 1.7f, Rotate::Left, 1); }
void ControlTarget::RotateID_10_2() { XoayDung(0.5f, 1.7f, Rotate::Right, 1); }
// isRandomShake serves as a "maxShake is set" latch here, although the value is fixed; ChangeStage
// clears it.
void ControlTarget::RotateID_11() {
    if (!isRandomShake) {
        maxShake = 4;
        isRandomShake = true;
    }
    XoayGiatNheTraiPhai(1, 0.3f, 1);
}
void ControlTarget::RotateID_12() { XoayXuoiNguoc(0.5f, 3); }
// For 13 and 14 the _1 variant turns right and _2 left, the reverse of 6, 7, 9 and 10.
void ControlTarget::RotateID_13_1() { XoayDung(0.5f, 1.5f, Rotate::Right, 1); }
void ControlTarget::RotateID_13_2() { XoayDung(0.5f, 1.5f, Rotate::Left, 1); }
void ControlTarget::RotateID_14_1() { XoayDung(0.5f, 4, Rotate::Right, 1); }
void ControlTarget::RotateID_14_2() { XoayDung(0.5f, 4, Rotate::Left, 1); }
void ControlTarget::RotateID_15() { LatDat(0, 2); }
// The latch keeps one random maxShake for the whole stage; without it a new limit would be drawn
// on every tick.
void ControlTarget::RotateID_16() {
    if (!isRandomShake) {
        isRandomShake = true;
        maxShake = engine().random().Range(1, 3);
    }
    XoayGiatNheTraiPhai(2, 0.5f, 2);
}
void ControlTarget::RotateID_17() { XoayDung2(0.5f, 2.5f, 0.6f, Rotate::Left); }
void ControlTarget::RotateID_18() { ModeXoay18(0.1f, 2, 0.7f, Rotate::Right); }
void ControlTarget::RotateID_19() { ModeXoay19(0.2f, 2, Rotate::Left); }
void ControlTarget::RotateID_20() { ModeXoay20(7, 2); }
void ControlTarget::RotateID_21() { ModeXoay21(0.3f, 2, Rotate::Right); }
// Unlike RotateID_16, this draws on every call, so the second argument varies from tick to tick
// and each tick advances the random generator.
void ControlTarget::RotateID_22() { ModeXoay22(1, engine().random().Range(2.0f, 3.0f)); }
void ControlTarget::RotateID_23() { ModeXoay23(0.75f, 2); }
void ControlTarget::RotateID_24() { ModeXoay24(1); }
void ControlTarget::RotateID_25() { ModeXoay25(1, 0.3f); }
void ControlTarget::RotateID_26() {
    // ChangeStage does not reset maxShake, so it is set here; otherwise a value from RotateID_11
    // or RotateID_16 would carry over. Repeating the assignment each tick changes nothing.
    maxShake = 5;
    XoayGiatNheTraiPhai(1, 0.3f, 1);
}
void ControlTarget::RotateID_27() { XoayDung(1.25f, 2, Rotate::Right, 0.5f); }
void ControlTarget::RotateID_28() { XoayDung(1.25f, 3, Rotate::Right, 1.5f); }
