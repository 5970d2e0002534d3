#include "game/audio/Synth.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/audio/SynthFilter.h"
#include "game/audio/SynthReverb.h"

namespace {

TEST(SynthTest, TableSineMatchesTheLibrarySineForAnyPhase) {
    for (double phase = -3.0; phase <= 3.0; phase += 0.0137)
        ASSERT_NEAR(Synth::Sine(phase), std::sin(Synth::kTwoPi * phase), 1e-5) << phase;
}

TEST(SynthTest, MixIntoDropsOrWrapsWhatRunsPastTheEnd) {
    const Synth::Buffer note = {1.0f, 2.0f, 3.0f};
    Synth::Buffer once(4, 0.0f), looped(4, 0.0f);
    Synth::MixInto(once, note, 2, 0.5f);
    Synth::MixInto(looped, note, 2, 0.5f, true);
    EXPECT_EQ(once, (Synth::Buffer{0.0f, 0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(looped, (Synth::Buffer{1.5f, 0.0f, 0.5f, 1.0f}));
    // A note longer than the loop laps it and keeps adding.
    Synth::Buffer tiny(2, 0.0f);
    Synth::MixInto(tiny, note, 1, 1.0f, true);
    EXPECT_EQ(tiny, (Synth::Buffer{2.0f, 4.0f}));
}

TEST(SynthTest, FilterStaysStableWithACutoffAboveNyquist) {
    SynthFilter lowPass(SynthFilter::Mode::LowPass, 8000, 20000.0);
    float last = 0.0f;
    for (int i = 0; i < 8000; ++i) last = lowPass.Process(1.0f);
    EXPECT_NEAR(last, 1.0f, 1e-3);  // DC passes, nothing blows up
}

TEST(SynthTest, LoopReverbSoundsTheSameOnEveryPass) {
    // A loop with a single click near its end: on a real second pass the room is still
    // ringing from it at the start, which is what ProcessLoop must reproduce.
    const int rate = 8000;
    Synth::Buffer loop(rate, 0.0f);
    loop[rate - 100] = 1.0f;
    const Synth::Buffer wet = SynthReverb(rate, 0.8f, 0.3f).ProcessLoop(loop, 6.0);

    SynthReverb playing(rate, 0.8f, 0.3f);
    Synth::Buffer pass(loop.size());
    for (int i = 0; i < 7; ++i) playing.Process(loop.data(), pass.data(), loop.size());
    float worst = 0.0f, level = 0.0f;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        worst = std::max(worst, std::fabs(wet[i] - pass[i]));
        level = std::max(level, std::fabs(pass[i]));
    }
    EXPECT_GT(std::fabs(wet[200]), 0.0f);  // the tail reached the start
    EXPECT_LT(worst, level * 1e-3f);
}

}  // namespace
