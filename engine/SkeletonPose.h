#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

// One animation playing on one track of a skeleton.
struct SkeletonTrack {
    std::string animation;  // empty: the track is clear
    bool loop = false;
    float time = 0.0f;      // seconds since the animation was set
};

// What a skeleton shows right now: the skin, the tracks (index = track number) and the
// skeleton colour. A SkeletonLook turns this into sprites to draw.
struct SkeletonPose {
    std::string skin;
    std::vector<SkeletonTrack> tracks;
    Color color = Color::White();
};

// One sprite drawn by a skeleton, relative to the skeleton's object (local units,
// rotation in degrees counter-clockwise).
struct SpritePart {
    std::string sprite;
    Vec2 offset{};
    float rotationDeg = 0.0f;
    Vec2 scale{1.0f, 1.0f};
    float alpha = 1.0f;
};

// The art behind a skeleton: given a pose, lists the parts to draw, back to front.
class SkeletonLook {
public:
    virtual ~SkeletonLook() = default;
    virtual void Draw(const SkeletonPose& pose, std::vector<SpritePart>& out) const = 0;
};

}  // namespace engine
