/*
 * Keeps the animation name, loop flag and clock of each track in the pose, and advances the clocks
 * by the engine's delta time on each Update.
 */
#include "engine/SkeletonAnimation.h"

#include "engine/Engine.h"

namespace engine {

void SkeletonAnimation::ClearTracks() { pose_.tracks.clear(); }

void SkeletonAnimation::ClearTrack(int track) {
    // The slot is reset, not erased, so higher tracks keep their indices.
    if (track >= 0 && track < int(pose_.tracks.size())) pose_.tracks[track] = SkeletonTrack{};
}

void SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    if (track < 0) return;
    // Setting track 2 on an empty pose also creates tracks 0 and 1, left without an animation.
    if (int(pose_.tracks.size()) <= track) pose_.tracks.resize(track + 1);
    pose_.tracks[track] = SkeletonTrack{name, loop, 0.0f};
}

void SkeletonAnimation::SetSkin(const std::string& name) { pose_.skin = name; }

// This runtime has no bones; the set-up pose only restarts the track clocks.
void SkeletonAnimation::SetToSetupPose() {
    for (auto& t : pose_.tracks) t.time = 0.0f;
}

std::string SkeletonAnimation::AnimationOn(int track) const {
    if (track < 0 || track >= int(pose_.tracks.size())) return "";
    return pose_.tracks[track].animation;
}

void SkeletonAnimation::Update() {
    float dt = float(engine().deltaTime());
    // Tracks without an animation keep their clock still.
    for (auto& t : pose_.tracks)
        if (!t.animation.empty()) t.time += dt;
}

}  // namespace engine
