#pragma once
#include <cstddef>
#include <vector>

#include "game/audio/Synth.h"

// A small mono room (parallel damped combs into series all-passes). It returns only the
// wet signal; callers mix it under the dry sound at the level they want.
class SynthReverb {
public:
    // roomSize and damping in 0..1: bigger rooms ring longer, more damping darkens the tail.
    SynthReverb(int sampleRate, float roomSize, float damping);

    // Wet output of n input samples, continuing from the previous call.
    void Process(const float* in, float* out, std::size_t n);

    // Wet signal of a looping track as it sounds on its second and later passes: the
    // reverb is first warmed with the last warmUpSeconds of the repeating loop, so the
    // tail of the last bar is already ringing when the first bar starts. The warm-up
    // should outlast the room's decay.
    Synth::Buffer ProcessLoop(const Synth::Buffer& loop, double warmUpSeconds);
    // The same wet signal times gain, added onto `into` (as long as the loop) a block at a
    // time, so no loop-long wet buffer is made.
    void MixLoopInto(const Synth::Buffer& loop, double warmUpSeconds, float gain, Synth::Buffer& into);
    // Wet signal of a one-shot, tailSeconds longer than the input so the room can decay.
    Synth::Buffer ProcessOneShot(const Synth::Buffer& input, double tailSeconds);

private:
    static constexpr std::size_t kBlockSamples = 4096;

    struct Line {
        std::vector<float> samples;
        std::size_t pos = 0;
        float store = 0.0f;
    };

    int sampleRate;
    float feedback;
    float damping;
    std::vector<Line> combs;
    std::vector<Line> allpasses;
};
