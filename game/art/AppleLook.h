#pragma once
#include <vector>

#include "engine/SkeletonPose.h"

namespace art {

// What an apple's skeleton shows: "idle" (or nothing) is the whole apple; "break1" and
// "break2" (0.667 s) are the two halves of a cut apple falling apart, each in its own
// way. The skeleton colour's alpha fades it (the game fades apples that way).
class AppleLook : public engine::SkeletonLook {
public:
    static constexpr float kBreakSeconds = 0.667f;
    static constexpr float kFadeStartSeconds = 0.4f;
    static constexpr float kGravityUnitsPerSecond2 = 7.0f;

    void Draw(const engine::SkeletonPose& pose, std::vector<engine::SpritePart>& out) const override;

    // 1 or 2 when a break animation plays on any track (its time in `time`), else 0.
    static int BreakAnimation(const engine::SkeletonPose& pose, float& time);
};

}  // namespace art
