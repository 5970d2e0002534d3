#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/SkeletonPose.h"

namespace engine {

// The game's own small skeletal animation runtime: it keeps tracks, skin and colour, advances
// the track times, and lets a SkeletonLook of the art module draw the pose.
class SkeletonAnimation : public Component {
public:
    const SkeletonLook* look = nullptr;  // owned by the art module
    int sortingOrder = 0;

    void ClearTracks();
    void ClearTrack(int track);
    void SetAnimation(int track, const std::string& name, bool loop);
    void SetSkin(const std::string& name);
    void SetToSetupPose();
    void SetColor(Color color) { pose_.color = color; }
    Color color() const { return pose_.color; }

    const SkeletonPose& pose() const { return pose_; }
    // The animation on a track, or "" when the track is clear.
    std::string AnimationOn(int track) const;

    void Update() override;

private:
    SkeletonPose pose_;
};

}  // namespace engine
