#include "game/audio/SynthReverb.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Mutually prime delays (in samples at 44.1 kHz) so the echoes smear into a tail instead
// of ringing at one pitch.
constexpr int kCombDelays[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpassDelays[] = {556, 441, 341, 225};
constexpr float kInputGain = 0.03f;
constexpr float kAllpassFeedback = 0.5f;
// NOTE: a decaying tail would otherwise sink into denormal floats, which are many times
// slower to compute; an inaudible constant offset keeps every value normal.
constexpr float kAntiDenormal = 1e-18f;

}  // namespace

SynthReverb::SynthReverb(int sampleRate_, float roomSize, float damping_)
    : sampleRate(sampleRate_),
      feedback(0.7f + 0.28f * std::clamp(roomSize, 0.0f, 1.0f)),
      damping(std::clamp(damping_, 0.0f, 1.0f)) {
    const double scale = double(sampleRate) / 44100.0;
    for (int d : kCombDelays) combs.push_back({std::vector<float>(std::max<std::size_t>(1, std::size_t(d * scale)), 0.0f)});
    for (int d : kAllpassDelays)
        allpasses.push_back({std::vector<float>(std::max<std::size_t>(1, std::size_t(d * scale)), 0.0f)});
}

namespace {

// One comb's working state, copied into locals for a block so it lives in registers.
struct CombState {
    float* line;
    std::size_t size;
    std::size_t pos;
    float store;
};

inline float CombStep(CombState& c, float x, float damping, float feedback) {
    const float y = c.line[c.pos];
    c.store = y * (1.0f - damping) + c.store * damping;
    c.line[c.pos] = x + c.store * feedback;
    if (++c.pos == c.size) c.pos = 0;
    return y;
}

}  // namespace

void SynthReverb::Process(const float* in, float* out, std::size_t n) {
    // Line by line over the whole block: each line is its own causal filter, so this is
    // the same as running them sample by sample. Combs go four at a time so their damping
    // recursions (a serial chain each) overlap in the pipeline.
    static_assert(std::size(kCombDelays) % 4 == 0);
    std::fill(out, out + n, 0.0f);
    for (std::size_t g = 0; g < combs.size(); g += 4) {
        auto load = [&](std::size_t k) {
            Line& l = combs[g + k];
            return CombState{l.samples.data(), l.samples.size(), l.pos, l.store};
        };
        CombState c0 = load(0), c1 = load(1), c2 = load(2), c3 = load(3);
        for (std::size_t i = 0; i < n; ++i) {
            const float x = in[i] * kInputGain + kAntiDenormal;
            out[i] += CombStep(c0, x, damping, feedback) + CombStep(c1, x, damping, feedback) +
                      CombStep(c2, x, damping, feedback) + CombStep(c3, x, damping, feedback);
        }
        const CombState done[] = {c0, c1, c2, c3};
        for (std::size_t k = 0; k < 4; ++k) {
            combs[g + k].pos = done[k].pos;
            combs[g + k].store = done[k].store;
        }
    }
    for (Line& a : allpasses) {
        float* line = a.samples.data();
        const std::size_t size = a.samples.size();
        std::size_t pos = a.pos;
        for (std::size_t i = 0; i < n; ++i) {
            const float buffered = line[pos];
            line[pos] = out[i] + buffered * kAllpassFeedback;
            out[i] = buffered - out[i];
            if (++pos == size) pos = 0;
        }
        a.pos = pos;
    }
}

Synth::Buffer SynthReverb::ProcessLoop(const Synth::Buffer& loop, double warmUpSeconds) {
    Synth::Buffer wet(loop.size(), 0.0f);
    MixLoopInto(loop, warmUpSeconds, 1.0f, wet);
    return wet;
}

void SynthReverb::MixLoopInto(const Synth::Buffer& loop, double warmUpSeconds, float gain, Synth::Buffer& into) {
    if (loop.empty()) return;
    // Each line carries its state from block to block, so blocks give the same samples
    // as one long call.
    Synth::Buffer block(std::min(kBlockSamples, loop.size()));
    // Play the loop's end (lapping it as often as needed for a loop shorter than the
    // warm-up) so the room holds what it would hold after the previous pass.
    std::size_t warm = Synth::SecondsToSamples(sampleRate, warmUpSeconds);
    std::size_t from = (loop.size() - warm % loop.size()) % loop.size();
    while (warm > 0) {
        const std::size_t n = std::min({warm, loop.size() - from, block.size()});
        Process(loop.data() + from, block.data(), n);  // output discarded
        warm -= n;
        from = (from + n) % loop.size();
    }
    for (std::size_t at = 0; at < loop.size(); at += block.size()) {
        const std::size_t n = std::min(block.size(), loop.size() - at);
        Process(loop.data() + at, block.data(), n);
        for (std::size_t i = 0; i < n; ++i) into[at + i] += block[i] * gain;
    }
}

Synth::Buffer SynthReverb::ProcessOneShot(const Synth::Buffer& input, double tailSeconds) {
    // The tail is the room fed silence a block at a time, so no padded copy of the input
    // is made.
    Synth::Buffer wet(input.size() + Synth::SecondsToSamples(sampleRate, tailSeconds));
    Process(input.data(), wet.data(), input.size());
    const Synth::Buffer silence(std::min(kBlockSamples, wet.size() - input.size()), 0.0f);
    for (std::size_t at = input.size(); at < wet.size(); at += silence.size())
        Process(silence.data(), wet.data() + at, std::min(silence.size(), wet.size() - at));
    return wet;
}
