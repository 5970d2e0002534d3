// The channel mixer behind the audio device, fed and read directly: no device needed.
#ifdef WHIRLWOOD_HAS_SDL
#include "backend/sdl/SdlMixer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using backend::SdlMixer;

// Drives SdlMixer without a device: Grow makes the channels, Play puts raw samples on them, and
// each Mixed call pulls the next stretch of output as an audio callback would. Reading moves every
// sounding channel forward, so the expected values depend on how many samples earlier calls took.
std::vector<std::int16_t> Mixed(SdlMixer& mixer, size_t count) {
    // Filled with a nonzero value so that silence has to be written by Mix; a buffer left
    // untouched would show 12345.
    std::vector<std::int16_t> out(count, 12345);
    mixer.Mix(out.data(), out.size());
    return out;
}

TEST(SdlMixerTest, SumsChannelsAtTheirVolumesAndClipsTheSum) {
    SdlMixer mixer;
    mixer.Grow(3);
    const std::vector<std::int16_t> loud(4, 30000), quiet(4, 1000);
    mixer.Play(0, loud.data(), loud.size(), SdlMixer::kMaxVolume, false);
    mixer.Play(1, quiet.data(), quiet.size(), SdlMixer::kMaxVolume / 2, false);
    // 30000 at full volume plus 1000 at half gives 30500.
    EXPECT_EQ(Mixed(mixer, 1)[0], 30500);
    mixer.Play(2, loud.data(), loud.size(), SdlMixer::kMaxVolume, false);
    EXPECT_EQ(Mixed(mixer, 1)[0], 32767) << "clipped, not wrapped round";
    mixer.SetMasterVolume(SdlMixer::kMaxVolume / 4);
    // The master volume applies before the clipping: 60500 / 4 is 15125, while clipping first
    // would give about 8191.
    EXPECT_EQ(Mixed(mixer, 1)[0], (30000 + 500 + 30000) / 4);
}

TEST(SdlMixerTest, OneShotsEndAndLoopsWrapWithoutAGap) {
    SdlMixer mixer;
    mixer.Grow(2);
    const std::vector<std::int16_t> ramp = {1, 2, 3};
    mixer.Play(0, ramp.data(), ramp.size(), SdlMixer::kMaxVolume, false);
    EXPECT_EQ(Mixed(mixer, 5), (std::vector<std::int16_t>{1, 2, 3, 0, 0}));
    EXPECT_FALSE(mixer.Playing(0)) << "a one-shot stops at its end";
    mixer.Play(1, ramp.data(), ramp.size(), SdlMixer::kMaxVolume, true);
    EXPECT_EQ(Mixed(mixer, 7), (std::vector<std::int16_t>{1, 2, 3, 1, 2, 3, 1}));
    // Seven samples of a three-sample loop end on 1, so this read starts at 2.
    EXPECT_EQ(Mixed(mixer, 2), (std::vector<std::int16_t>{2, 3})) << "the next buffer goes on where it left";
    EXPECT_TRUE(mixer.Playing(1));
}

TEST(SdlMixerTest, APausedChannelKeepsItsPlaceUntilReplacedOrHalted) {
    SdlMixer mixer;
    mixer.Grow(1);
    const std::vector<std::int16_t> ramp = {1, 2, 3, 4};
    mixer.Play(0, ramp.data(), ramp.size(), SdlMixer::kMaxVolume, false);
    Mixed(mixer, 2);
    mixer.Pause(0);
    EXPECT_EQ(Mixed(mixer, 2), (std::vector<std::int16_t>{0, 0}));
    // A paused channel still counts as playing, so it is not free.
    EXPECT_TRUE(mixer.Playing(0));
    EXPECT_TRUE(mixer.Paused(0));
    mixer.Play(0, ramp.data(), ramp.size(), SdlMixer::kMaxVolume, false);
    EXPECT_FALSE(mixer.Paused(0)) << "playing again starts from the beginning";
    // Two samples were read before the pause; resuming would give 3 here.
    EXPECT_EQ(Mixed(mixer, 1)[0], 1);
    mixer.Halt(0);
    EXPECT_FALSE(mixer.Playing(0));
    EXPECT_EQ(mixer.SamplesOn(0), nullptr);
    // Grow(1) made channel 0 only, so this must be ignored.
    mixer.Play(7, ramp.data(), ramp.size(), SdlMixer::kMaxVolume, false);  // no such channel
    EXPECT_FALSE(mixer.Playing(7));
}

}  // namespace
#endif
