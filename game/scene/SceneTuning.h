#pragma once
#include "engine/Math.h"

// Every tuning number of the play field, in one place. World units: the view is
// 5.625 x 10 units (portrait 9:16); speeds per second unless the name says per tick.
namespace tuning {

struct CameraValues {
    static constexpr float kOrthographicSize = 5.0f;
    static constexpr float kAspect = 9.0f / 16.0f;
};

struct KnifeValues {
    // The ready knife sits 3 units below the target's rim: at 30 units/s the throw
    // reaches it in about a tenth of a second.
    static constexpr float kSpeedUnitsPerSecond = 30.0f;
    static constexpr float kSpeedDownUnitsPerSecond = 9.0f;
    static constexpr float kFailSpinDegreesPerSecond = 900.0f;
    static constexpr engine::Vec3 kShadowOffset{0.06f, -0.09f, 0};
    // The blade is the knife's own trigger; the hit zone covers the part that stays
    // outside the wood once stuck. Widths are a little under the drawn knife, so knives
    // landing within about a knife's width of each other collide.
    static constexpr engine::Vec2 kBladeColliderSize{0.24f, 0.72f};
    static constexpr engine::Vec2 kBladeColliderOffset{0, 0.37f};
    static constexpr engine::Vec2 kHitZoneSize{0.26f, 0.82f};
    static constexpr engine::Vec2 kHitZoneOffset{0, -0.33f};
    // Behind the wood, so a stuck knife's blade disappears into it.
    static constexpr int kSortingOrder = 8;
};

struct TargetValues {
    static constexpr float kColliderRadius = 1.86f;  // local units; the wood is 2.0
    static constexpr engine::Vec3 kShadowOffset{0.1f, -0.16f, 0};
    static constexpr float kSpeedSlowPerTick = 0.08f;
    static constexpr float kSpeedIncrease = 1.5f;
    static constexpr int kSortingOrder = 10;
};

// A stage on the target: world units are times the background's scaleX; the wood's
// radius is 2.0, its centre 1.5 above the middle of the view.
struct StageValues {
    static constexpr float kTargetCentreY = 1.5f;
    // Where stuck knives sit, the pre-stuck ones of a stage and the ones that land.
    static constexpr float kKnifeRimRadius = 2.0f;
    static constexpr float kAppleRimRadius = 1.98f;
    static constexpr float kCoinRimRadius = 2.0f;
    static constexpr float kTargetScale = 0.9f;
    static constexpr float kPopInScale = 0.1f;  // a new target grows from this scale
    static constexpr float kPopInSeconds = 0.2f;
    static constexpr float kBaseSpeed = 2.5f;   // the target's base turn, degrees per tick
    static constexpr int kCoinChancePercent = 15;  // before the coin power-up's rate
    // NOTE: where the coin sits is a content rule (ContentCheck::kCoinOffsetMinDegrees..Max):
    // the stage rows keep their rim free there.
};

// Rows of the skin (boss) table a stage draws from; both ends are drawn.
struct SkinValues {
    static constexpr int kFirstOrdinarySkin = 0;
    static constexpr int kLastOrdinarySkin = 1;
    static constexpr int kChallengeSkin = 2;  // the ladder's stages before its boss
    static constexpr int kFirstBossSkin = 3;
    static constexpr int kLastBossSkin = 39;
    // Skins whose face leaves no room for apples.
    static constexpr int kAppleFreeSkins[] = {20, 32, 35};
};

// A challenge ladder's run: its boss comes on this stage (counted from 1).
struct ChallengeValues {
    static constexpr int kBossStage = 5;
    // Stages before the boss draw their spin and knife rows from these (both ends drawn).
    static constexpr int kLastRandomRotation = 20;
    static constexpr int kLastRandomStageRow = 30;
};

struct PickupValues {
    static constexpr float kAppleColliderRadius = 0.3f;
    static constexpr engine::Vec3 kAppleShadowOffset{0.05f, -0.07f, 0};
    static constexpr float kCoinColliderRadius = 0.28f;
    static constexpr engine::Vec3 kCoinShadowOffset{0.05f, -0.07f, 0};
    static constexpr int kSortingOrder = 15;
};

struct FlyOffValues {
    // With mass 5 one tick of this push gives (1.2 x, 6) units/s: knives clear the
    // screen within the 0.667 s the target takes to break.
    static constexpr float kForce = 360.0f;
};

struct EffectValues {
    static constexpr float kSparkSeconds = 0.35f;
    static constexpr float kHitSeconds = 0.3f;
    static constexpr int kSortingOrder = 30;
};

}  // namespace tuning
