/*
 * Supplies the basic sample operations the instruments, effects and music are built from: unit
 * conversion, mixing, fading and level measurement. Buffers are mono floats changed in place, and
 * times in seconds become sample counts through one shared rounding step. The sine table is filled
 * during static initialisation and must be ready before a fade is applied.
 */
#include "game/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/audio/SynthLoudnessMeter.h"

namespace {

std::array<float, synth_detail::kSineTableSize + 1> MakeSineTable() {
    std::array<float, synth_detail::kSineTableSize + 1> t{};
    // Runs to the full turn inclusive, so the entry after the last step exists and needs no wrap.
    for (int i = 0; i <= synth_detail::kSineTableSize; ++i)
        t[i] = float(std::sin(Synth::kTwoPi * double(i) / synth_detail::kSineTableSize));
    return t;
}

}  // namespace

// NOTE: filled before main; nothing may synthesise sound from a static initialiser.
const std::array<float, synth_detail::kSineTableSize + 1> synth_detail::kSineTable = MakeSineTable();

// Equal temperament from note 69 at 440 Hz: note 81 gives 880, note 60 about 261.6.
double Synth::MidiToHz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

std::size_t Synth::SecondsToSamples(int sampleRate, double seconds) {
    // Negative times must stop here, as a cast to an unsigned count would turn them huge.
    return seconds <= 0.0 ? 0 : std::size_t(std::llround(seconds * double(sampleRate)));
}

Synth::Buffer Synth::Silence(int sampleRate, double seconds) {
    return Buffer(SecondsToSamples(sampleRate, seconds), 0.0f);
}

void Synth::MixInto(Buffer& dst, const Buffer& src, std::size_t offset, float gain, bool wrap) {
    if (dst.empty()) return;
    if (!wrap) {
        if (offset >= dst.size()) return;
        const std::size_t n = std::min(src.size(), dst.size() - offset);
        for (std::size_t i = 0; i < n; ++i) dst[offset + i] += src[i] * gain;
        return;
    }
    // Split into straight runs so the inner loop has no wrap test.
    std::size_t j = offset % dst.size();
    for (std::size_t done = 0; done < src.size();) {
        // With 10 samples in dst, offset 8 and 5 in src, this adds 2 at index 8, then 3 from index
        // 0. A src longer than dst laps it repeatedly.
        const std::size_t n = std::min(src.size() - done, dst.size() - j);
        for (std::size_t i = 0; i < n; ++i) dst[j + i] += src[done + i] * gain;
        done += n;
        j = 0;
    }
}

float Synth::Peak(const Buffer& buffer) {
    // Eight running maxima, so the compares do not wait on each other.
    constexpr std::size_t kLanes = 8;
    float lanes[kLanes] = {};
    std::size_t i = 0;
    for (; i + kLanes <= buffer.size(); i += kLanes)
        for (std::size_t k = 0; k < kLanes; ++k) lanes[k] = std::max(lanes[k], std::fabs(buffer[i + k]));
    float peak = 0.0f;
    for (; i < buffer.size(); ++i) peak = std::max(peak, std::fabs(buffer[i]));
    for (float lane : lanes) peak = std::max(peak, lane);
    return peak;
}

void Synth::FadeOut(Buffer& buffer, int sampleRate, double seconds) {
    const std::size_t n = std::min(buffer.size(), SecondsToSamples(sampleRate, seconds));
    const std::size_t start = buffer.size() - n;
    const double step = 0.5 / double(n);  // a multiply a sample rather than a divide
    // A half cosine from just under 1 to exactly 0 on the last sample: for n = 4 the gains are
    // about 0.85, 0.5, 0.15 and 0. When n is 0 the loop never uses the infinite step.
    for (std::size_t i = 0; i < n; ++i) buffer[start + i] *= float(0.5 + 0.5 * Sine(0.25 + step * double(i + 1)));
}

float Synth::Loudness(const Buffer& buffer, int sampleRate) {
    SynthLoudnessMeter meter(sampleRate);
    meter.Add(buffer.data(), buffer.size());
    return meter.Loudness();
}
