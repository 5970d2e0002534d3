#include "game/audio/SynthLeveller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/AudioClip.h"
#include "game/audio/Synth.h"

namespace {

constexpr int kRate = 8000;

TEST(SynthLevellerTest, LevelsAClipFedInBlocksAsIfItWereWhole) {
    // Quiet at first and far louder later, so the stored start is rescaled more than once.
    Synth::Buffer clip(20000);
    for (std::size_t i = 0; i < clip.size(); ++i) {
        const double level = i < 6000 ? 0.01 : i < 12000 ? 0.3 : 2.5;
        clip[i] = float(level * Synth::Sine(330.0 * double(i) / kRate));
    }
    const float target = 0.1f, ceiling = 0.9f;
    const float gain = SynthLeveller::Gain(Synth::Loudness(clip, kRate), Synth::Peak(clip), target, ceiling);

    std::vector<std::int16_t> out;
    SynthLeveller leveller(kRate, out);
    for (std::size_t at = 0; at < clip.size(); at += 1000) leveller.Add(clip.data() + at, 1000);
    leveller.Finish(target, ceiling);

    ASSERT_EQ(out.size(), clip.size());
    int worst = 0;
    for (std::size_t i = 0; i < clip.size(); ++i)
        worst = std::max(worst, std::abs(int(out[i]) - int(engine::AudioClip::Quantize(clip[i] * gain))));
    EXPECT_LE(worst, 2);  // a step of 16 bits for each rounding on the way
}

TEST(SynthLevellerTest, SilenceStaysSilentAndBrokenSamplesBecomeSilence) {
    std::vector<std::int16_t> out;
    SynthLeveller leveller(kRate, out);
    const float quiet[] = {0.0f, 0.0f, 0.0f};
    const float broken[] = {0.5f, NAN, -0.25f, INFINITY};
    leveller.Add(quiet, 3);
    leveller.Add(broken, 4);
    leveller.Finish(0.2f, 0.9f);
    ASSERT_EQ(out.size(), 7u);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[4], 0);
    EXPECT_EQ(out[6], 0);
    // The peak is the largest real sample: 0.5 reaches the ceiling, -0.25 half of it.
    EXPECT_NEAR(out[3], 0.9 * 32767, 2);
    EXPECT_NEAR(out[5], -0.45 * 32767, 2);
}

}  // namespace
