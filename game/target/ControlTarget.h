#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "game/target/Rotate.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine

// The wooden target: turns every tick by the routine of its stage, keeps its shadow
// under it and bounces when a knife hits it.
//
// Speeds are degrees per tick (positive counter-clockwise); timers are seconds of game
// time. The fields below are the shared scratch state of whichever routine is bound;
// ChangeStage resets some of them and deliberately leaves the rest as the previous stage
// left them (rotateTime, timeSwitchDirection, shakeTime, speedLerp, maxShake).
class ControlTarget : public engine::Component {
public:
    using StageAction = void (ControlTarget::*)();

    engine::SkeletonAnimation* anim = nullptr;
    engine::GameObject* shadow = nullptr;
    engine::Vec3 shadowOffset{};
    engine::Vec3 oldPos{};
    float speed = 0;
    float speedLerp = 0;
    float baseSpeed = 0;
    float startTime = 0;
    float shakeTime = 0;
    float rotateTime = 0;
    float timeSwitchDirection = 0;
    float speedSlow = 0;
    float speed_increaseSpeed = 0;
    int countShake = 0;
    int maxShake = 0;
    bool isSwitchDirRotate = false;
    bool isSetTime = false;
    bool isRandomShake = false;
    engine::Tween t;
    StageAction stageAction = nullptr;

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void ChangeStage(int id);

    // The 29 stage routines, one per stage id (id 0 binds Stage1).
    void Stage1();  void Stage2();  void Stage3();  void Stage4();  void Stage5();
    void Stage6();  void Stage7();  void Stage8();  void Stage9();  void Stage10();
    void Stage11(); void Stage12(); void Stage13(); void Stage14(); void Stage15();
    void Stage16(); void Stage17(); void Stage18(); void Stage19(); void Stage20();
    void Stage21(); void Stage22(); void Stage23(); void Stage24(); void Stage25();
    void Stage26(); void Stage27(); void Stage28(); void Stage29();

    // Constant spins.
    void RotateID_0(); void RotateID_1(); void RotateID_2();
    void RotateID_3(); void RotateID_4(); void RotateID_5();
    // Patterns; the _2 variants mirror their _1 twins and no stage uses them.
    void RotateID_6_1();  void RotateID_6_2();
    void RotateID_7_1();  void RotateID_7_2();
    void RotateID_8();
    void RotateID_9_1();  void RotateID_9_2();
    void RotateID_10_1(); void RotateID_10_2();
    void RotateID_11();   void RotateID_12();
    void RotateID_13_1(); void RotateID_13_2();
    void RotateID_14_1(); void RotateID_14_2();
    void RotateID_15();   void RotateID_16();   void RotateID_17();
    void RotateID_18();   void RotateID_19();   void RotateID_20();   void RotateID_21();
    void RotateID_22();   void RotateID_23();   void RotateID_24();   void RotateID_25();
    void RotateID_26();   void RotateID_27();   void RotateID_28();

    // Rotation primitives.
    void XoayDung(float timesStop, float timeRotate, Rotate rotate, float xSpeed);
    void XoayXuoiNguoc(float timesStop, float timeSwitch);
    void XoayGiatNheTraiPhai(float timeRotate, float timeShake, float xSpeed);
    void LatDat(float timeSwitch, float delta);
    void XoayDung2(float timesStop, float timeRotate, float timeShake, Rotate rotate);

    // Rotation modes.
    void ModeXoay18(float timeAngle, float timeRound, float timeGoc45, Rotate rotate);
    void ModeXoay19(float timeSwitch, float timeRotate, Rotate rotate);
    void ModeXoay20(float xSpeed, float delta);
    void ModeXoay21(float timeSwitch, float timeRoate, Rotate rotate);
    void ModeXoay22(float timeLeft, float timeRight);
    void ModeXoay23(float timeLeft, float timeRight);
    void ModeXoay24(float timeRotate);
    void ModeXoay25(float timeRotate, float timeSwitch);

    // Timed sequences offered to designers; no stage starts them.
    engine::Sequence Slippy(int minAngle, int maxAngle);
    engine::Sequence IncreaseSpeed();

    // Turns the target by s degrees about the view axis.
    void Turn(float s);
    // The duration of the last tick, in seconds, as the routines use it.
    float Dt() const;
};
