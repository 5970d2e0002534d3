#include "game/art/AppleLook.h"

#include <algorithm>

#include "game/art/ArtLibrary.h"
#include "game/art/ColorMath.h"
#include "game/art/PickupArt.h"

namespace art {

namespace {

// How one half leaves the cut: launch velocity (units per second, +y up) and spin.
struct HalfMotion {
    engine::Vec2 velocity;
    float spinDegPerSecond;
};

// [break animation - 1][0 = left half, 1 = right half]
constexpr HalfMotion kMotions[2][2] = {
    {{{-1.3f, 1.6f}, 250.0f}, {{1.3f, 1.6f}, -250.0f}},   // break1: a clean split, both up and out
    {{{-1.9f, 0.5f}, -160.0f}, {{1.1f, 2.3f}, 320.0f}},   // break2: one half flicked high
};

// Centre of each half from the apple's centre: half of a half-width.
constexpr float kHalfOffsetUnits = PickupArt::kAppleSizePx / 4.0f / ArtLibrary::kPixelsPerUnit;

}  // namespace

int AppleLook::BreakAnimation(const engine::SkeletonPose& pose, float& time) {
    for (const engine::SkeletonTrack& track : pose.tracks) {
        if (track.animation == "break1" || track.animation == "break2") {
            time = track.time;
            return track.animation.back() - '0';
        }
    }
    time = 0.0f;
    return 0;
}

void AppleLook::Draw(const engine::SkeletonPose& pose, std::vector<engine::SpritePart>& out) const {
    float time = 0.0f;
    int animation = BreakAnimation(pose, time);
    if (animation == 0) {
        engine::SpritePart whole;
        whole.sprite = "apple";
        out.push_back(whole);
        return;
    }
    float t = std::clamp(time, 0.0f, kBreakSeconds);
    float fade = 1.0f - SmoothStep(kFadeStartSeconds, kBreakSeconds, t);
    if (fade <= 0.0f) return;
    for (int side = 0; side < 2; ++side) {
        const HalfMotion& m = kMotions[animation - 1][side];
        engine::SpritePart half;
        half.sprite = side == 0 ? "apple_half_left" : "apple_half_right";
        float start = side == 0 ? -kHalfOffsetUnits : kHalfOffsetUnits;
        half.offset = {start + m.velocity.x * t, m.velocity.y * t - 0.5f * kGravityUnitsPerSecond2 * t * t};
        half.rotationDeg = m.spinDegPerSecond * t;
        half.alpha = fade;
        out.push_back(half);
    }
}

}  // namespace art
