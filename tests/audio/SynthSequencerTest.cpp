#include "game/audio/SynthSequencer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/audio/Synth.h"
#include "game/audio/SynthReverb.h"

namespace {

constexpr int kRate = 8000;
constexpr float kWetGain = 0.5f;
constexpr double kWarmUpSeconds = 1.5;

// A plucked tone: different at every sample, so a note mixed twice, shifted or cut shows.
Synth::Buffer Pluck(std::size_t length, double hz) {
    Synth::Buffer note(length);
    for (std::size_t i = 0; i < length; ++i)
        note[i] = float(std::exp(-double(i) / double(length)) * Synth::Sine(hz * double(i) / kRate));
    return note;
}

struct Play {
    int note;
    std::size_t at;
    float gain, send;
};

// The loop mixed whole and circularly, then the room warmed on the loop's end.
Synth::Buffer Reference(const std::vector<Synth::Buffer>& notes, const std::vector<Play>& plays, std::size_t loop) {
    Synth::Buffer dry(loop, 0.0f), send(loop, 0.0f);
    for (const Play& p : plays) {
        Synth::MixInto(dry, notes[p.note], p.at, p.gain, true);
        Synth::MixInto(send, notes[p.note], p.at, p.gain * p.send, true);
    }
    SynthReverb(kRate, 0.7f, 0.4f).MixLoopInto(send, kWarmUpSeconds, kWetGain, dry);
    return dry;
}

TEST(SynthSequencerTest, MixesEveryPlayOnceAcrossBlocksAndTheLoopEnd) {
    // Not a whole number of blocks; notes straddle block edges, one runs past the loop's
    // end into its start, one is longer than the warm-up, and a dry-only note wraps too.
    const std::size_t loop = 21000;
    const std::vector<Synth::Buffer> notes = {Pluck(900, 440.0), Pluck(3000, 97.0), Pluck(14000, 61.0),
                                              Pluck(500, 1250.0)};
    const std::vector<Play> plays = {
        {0, 3900, 0.8f, 0.5f}, {0, 8150, 0.6f, 0.5f},  {1, 19500, 0.7f, 0.3f}, {2, 12000, 0.5f, 0.2f},
        {3, 20800, 0.9f, 0.0f}, {0, 0, 0.4f, 0.5f},    {1, 4095, 0.5f, 0.3f},  {3, 10000, 0.9f, 0.0f},
        {0, 18000, 0.8f, 0.9f},  // over before the end, but still ringing in the room at the start
    };
    // Made again when not kept: every use of a made-again note must sound like the first.
    for (double keepSeconds : {0.0, SynthSequencer::kAlways}) {
        SCOPED_TRACE(keepSeconds);
        SynthSequencer sequencer(kRate);
        for (const Synth::Buffer& n : notes)
            sequencer.AddNote([n] { return n; }, double(n.size()) / kRate, keepSeconds);
        for (const Play& p : plays) sequencer.Play(p.note, p.at, p.gain, p.send);
        SynthReverb room(kRate, 0.7f, 0.4f);
        Synth::Buffer got;
        sequencer.RenderLoop(loop, room, kWarmUpSeconds, kWetGain,
                             [&](const float* s, std::size_t n) { got.insert(got.end(), s, s + n); });

        const Synth::Buffer want = Reference(notes, plays, loop);
        ASSERT_EQ(got.size(), want.size());
        float worst = 0.0f;
        for (std::size_t i = 0; i < loop; ++i) worst = std::max(worst, std::fabs(got[i] - want[i]));
        EXPECT_LT(worst, 2e-4f);  // the notes are held in 16 bits
        if (keepSeconds == 0.0) {
            EXPECT_GT(sequencer.Renders(), notes.size());
        } else {
            EXPECT_EQ(sequencer.Renders(), notes.size());
        }
    }
}

}  // namespace
