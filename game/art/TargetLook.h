#pragma once
#include <string>
#include <vector>

#include "engine/SkeletonPose.h"

namespace art {

// What the target's skeleton shows. The skin is the decimal skin id ("17"). With animation
// "0" (or none) it is the whole target; the break animations "1".."4" (0.667 s, not
// looping) throw the skin's pieces outward from the centre, spinning and fading out by
// kFadeEndSeconds, each number its own split pattern.
// NOTE: the engine's draw list already multiplies every part by the skeleton colour
// (alpha included), so parts carry only the look's own fade; multiplying here as well
// would fade a target twice as fast.
class TargetLook : public engine::SkeletonLook {
public:
    static constexpr float kBreakSeconds = 0.667f;
    static constexpr float kFadeStartSeconds = 0.2f;
    static constexpr float kFadeEndSeconds = 0.6f;
    static constexpr float kFlyUnits = 2.6f;  // how far a piece travels over the animation

    void Draw(const engine::SkeletonPose& pose, std::vector<engine::SpritePart>& out) const override;

    // Skin id named by a skeleton skin; an empty or unknown name shows the set-up skin 0.
    static int SkinId(const std::string& skin);
    // The break animation (1..4) playing on any track, and its time; 0 when none is.
    static int BreakAnimation(const engine::SkeletonPose& pose, float& time);
};

}  // namespace art
