/*
 * Builds skeleton poses by hand, asks the look for its sprite parts and checks the list that comes
 * back. Poses on tracks 0, 2 and 4 give one part, the whole target. Animations "1" to "4" on track
 * 1 give separate pieces, compared at two times to see them move and fade. No image is drawn; the
 * checks rest on sprite names, offsets, rotations and alphas.
 */
#include "game/art/TargetLook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::SkeletonPose;
using engine::SpritePart;

// Fills just the requested track; resizing to track + 1 leaves the lower ones at their defaults,
// as tracks 0 and 1 are for track 2.
SkeletonPose Pose(const std::string& skin, int track, const std::string& animation, float time) {
    SkeletonPose pose;
    pose.skin = skin;
    pose.tracks.resize(track + 1);
    pose.tracks[track] = {animation, false, time};
    return pose;
}

// Uses a new TargetLook each time, so the parts depend on the pose alone and not on an earlier
// draw.
std::vector<SpritePart> Draw(const SkeletonPose& pose) {
    std::vector<SpritePart> parts;
    art::TargetLook().Draw(pose, parts);
    return parts;
}

// An empty list gives 0 rather than a division by zero.
float MeanSpread(const std::vector<SpritePart>& parts) {
    float sum = 0.0f;
    for (const SpritePart& p : parts) sum += p.offset.Length();
    return parts.empty() ? 0.0f : sum / float(parts.size());
}

TEST(TargetLook, ShowsTheWholeSkinWhenNotBreaking) {
    for (const SkeletonPose& pose : {Pose("17", 2, "0", 0.1f), Pose("17", 0, "", 0.0f), Pose("17", 4, "0", 3.0f)}) {
        std::vector<SpritePart> parts = Draw(pose);
        ASSERT_EQ(parts.size(), 1u);
        EXPECT_EQ(parts[0].sprite, "target_17");
        EXPECT_EQ(parts[0].offset, (engine::Vec2{0, 0}));
        EXPECT_FLOAT_EQ(parts[0].alpha, 1.0f);
    }
}

TEST(TargetLook, UnknownSkinsFallBackToTheSetUpSkin) {
    // Covers an empty name, a word, numbers on either side of the range, and a valid number with a
    // trailing letter, which must not be read as 17.
    for (const char* skin : {"", "forty", "40", "-1", "17x"}) {
        std::vector<SpritePart> parts = Draw(Pose(skin, 2, "0", 0.0f));
        ASSERT_EQ(parts.size(), 1u) << skin;
        EXPECT_EQ(parts[0].sprite, "target_0") << skin;
    }
}

// The draw list multiplies every part by the skeleton colour; the look must not do it
// again, or a fading target would fade with the square of its alpha.
TEST(TargetLook, LeavesTheSkeletonColourToTheDrawList) {
    SkeletonPose pose = Pose("3", 2, "0", 0.0f);
    pose.color = {1, 1, 1, 0.25f};
    EXPECT_FLOAT_EQ(Draw(pose)[0].alpha, 1.0f);
    // The copy differs from the original only in colour, so any difference in part alpha would
    // come from the colour.
    SkeletonPose breaking = Pose("3", 1, "2", 0.1f), faded = breaking;
    faded.color = {1, 1, 1, 0.5f};
    std::vector<SpritePart> plain = Draw(breaking), tinted = Draw(faded);
    ASSERT_EQ(plain.size(), tinted.size());
    for (size_t k = 0; k < plain.size(); ++k) EXPECT_FLOAT_EQ(tinted[k].alpha, plain[k].alpha);
}

TEST(TargetLook, EachBreakAnimationSplitsIntoItsOwnPiecesThatFlyApartAndFade) {
    for (int n = 1; n <= 4; ++n) {
        std::string anim = std::to_string(n);
        std::vector<SpritePart> early = Draw(Pose("21", 1, anim, 0.02f));
        std::vector<SpritePart> later = Draw(Pose("21", 1, anim, 0.3f));
        // Animation n breaks into n + 1 pieces: "3" gives target_21_piece_3_0 to
        // target_21_piece_3_3. Both size checks must stop the test, because the loop indexes the
        // two lists together.
        ASSERT_EQ(early.size(), size_t(n + 1)) << anim;
        ASSERT_EQ(later.size(), early.size()) << anim;
        for (size_t k = 0; k < early.size(); ++k) {
            EXPECT_EQ(early[k].sprite, "target_21_piece_" + anim + "_" + std::to_string(k));
            EXPECT_GT(later[k].offset.Length(), early[k].offset.Length()) << "piece " << k << " of " << anim;
            EXPECT_NE(later[k].rotationDeg, early[k].rotationDeg);
            // The small slack accepts equal alphas, so a piece may still be unfaded at 0.3 s but
            // may not grow brighter.
            EXPECT_LT(later[k].alpha, early[k].alpha + 1e-6f);
        }
        EXPECT_GT(MeanSpread(later), MeanSpread(early) + 0.3f);
        // Gone before the animation ends.
        EXPECT_TRUE(Draw(Pose("21", 1, anim, 0.62f)).empty()) << anim;
        // A time far past the end must stay empty too, neither starting over nor bringing the
        // whole target back.
        EXPECT_TRUE(Draw(Pose("21", 1, anim, 5.0f)).empty()) << anim;
    }
}

}  // namespace
