/*
 * Poses an apple skeleton by hand, lets the look turn it into sprite parts, and checks those parts
 * without painting anything. Idle must give one whole sprite, while the two break animations must
 * give a left and a right half that separate, turn, fade and finally vanish.
 */
#include "game/art/AppleLook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::SkeletonPose;
using engine::SpritePart;

std::vector<SpritePart> Draw(const std::string& animation, float time, float alpha = 1.0f) {
    SkeletonPose pose;
    pose.tracks.resize(3);
    // Only idle goes on track 2; other names, the empty one included, go on track 1. The tracks
    // left alone keep their default state.
    pose.tracks[animation == "idle" ? 2 : 1] = {animation, false, time};
    pose.color = {1, 1, 1, alpha};
    std::vector<SpritePart> parts;
    art::AppleLook().Draw(pose, parts);
    return parts;
}

// Reads the first two parts, so callers must make sure there are two; the cut test asserts that
// before calling.
float Gap(const std::vector<SpritePart>& halves) { return (halves[1].offset - halves[0].offset).Length(); }

// The game fades apples by skeleton colour, which the draw list applies to every part;
// the look adds only its own fade.
TEST(AppleLook, IdleIsTheWholeAppleAndTheColourIsLeftToTheDrawList) {
    std::vector<SpritePart> parts = Draw("idle", 0.0f, 0.4f);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].sprite, "apple");
    EXPECT_FLOAT_EQ(parts[0].alpha, 1.0f);
    EXPECT_EQ(Draw("", 0.0f)[0].sprite, "apple");
    EXPECT_FLOAT_EQ(Draw("break1", 0.1f, 0.3f)[0].alpha, Draw("break1", 0.1f, 1.0f)[0].alpha);
}

TEST(AppleLook, CutHalvesFallApartEachBreakInItsOwnWay) {
    for (const char* anim : {"break1", "break2"}) {
        std::vector<SpritePart> early = Draw(anim, 0.02f), later = Draw(anim, 0.35f);
        ASSERT_EQ(early.size(), 2u) << anim;
        ASSERT_EQ(later.size(), 2u) << anim;
        EXPECT_EQ(early[0].sprite, "apple_half_left");
        EXPECT_EQ(early[1].sprite, "apple_half_right");
        EXPECT_GT(Gap(later), Gap(early) + 0.3f) << anim;
        EXPECT_NE(later[0].rotationDeg, 0.0f);
        EXPECT_TRUE(Draw(anim, 0.7f).empty()) << anim << " should have faded out";
    }
    std::vector<SpritePart> one = Draw("break1", 0.3f), two = Draw("break2", 0.3f);
    EXPECT_NE(one[0].offset, two[0].offset);
    EXPECT_NE(one[1].rotationDeg, two[1].rotationDeg);
    EXPECT_LT(Draw("break2", 0.6f)[0].alpha, Draw("break2", 0.1f)[0].alpha);
}

}  // namespace
