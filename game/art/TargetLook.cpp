/*
 * Turns a skeleton pose into sprite parts. The pose's skin and track names are parsed into a skin
 * id and a break number: 0 gives one whole-target sprite, 1 to 4 give a sprite per pattern piece,
 * placed by the track's time. No state is kept between calls.
 */
#include "game/art/TargetLook.h"

#include <algorithm>
#include <charconv>

#include "game/art/ArtLibrary.h"
#include "game/art/ColorMath.h"
#include "game/art/TargetBreaker.h"

namespace art {

int TargetLook::SkinId(const std::string& skin) {
    int id = 0;
    const char* end = skin.data() + skin.size();
    auto [ptr, ec] = std::from_chars(skin.data(), end, id);
    // The whole text must be the number: "17a" stops at the a, short of the end, and falls back to
    // 0.
    if (ec != std::errc() || ptr != end || id < 0 || id >= ArtLibrary::kSkinCount) return 0;
    return id;
}

int TargetLook::BreakAnimation(const engine::SkeletonPose& pose, float& time) {
    for (const engine::SkeletonTrack& track : pose.tracks) {
        const std::string& a = track.animation;
        // The first matching track wins and supplies the time; names such as "0" or "12" are
        // passed over.
        if (a.size() == 1 && a[0] >= '1' && a[0] < char('1' + TargetBreaker::kAnimationCount)) {
            time = track.time;
            return a[0] - '0';
        }
    }
    time = 0.0f;
    return 0;
}

void TargetLook::Draw(const engine::SkeletonPose& pose, std::vector<engine::SpritePart>& out) const {
    int skin = SkinId(pose.skin);
    float time = 0.0f;
    int animation = BreakAnimation(pose, time);
    if (animation == 0) {
        engine::SpritePart whole;
        whole.sprite = ArtLibrary::TargetName(skin);
        out.push_back(whole);
        return;
    }
    // Pieces burst out fast and slow down (ease-out), spin at their own rate and fade.
    float t = std::clamp(time, 0.0f, kBreakSeconds);
    float u = t / kBreakSeconds;
    // At u = 0.5 this is 2.6 * 0.75 = 1.95 units, three quarters of the flight.
    float travel = kFlyUnits * (1.0f - (1.0f - u) * (1.0f - u));
    float fade = 1.0f - SmoothStep(kFadeStartSeconds, kFadeEndSeconds, t);
    if (fade <= 0.0f) return;
    const BreakPattern& pattern = TargetBreaker::Pattern(animation);
    for (size_t k = 0; k < pattern.pieces.size(); ++k) {
        const BreakPiece& piece = pattern.pieces[k];
        engine::SpritePart part;
        part.sprite = ArtLibrary::PieceName(skin, animation, int(k));
        part.offset = piece.offsetUnits + piece.direction * travel;
        part.rotationDeg = piece.spinDegPerSecond * t;
        float shrink = 1.0f - 0.15f * u;
        part.scale = {shrink, shrink};
        part.alpha = fade;
        out.push_back(part);
    }
}

}  // namespace art
