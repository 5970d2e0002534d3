#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace synth_detail {
inline constexpr int kSineTableSize = 4096;
// One cycle of sine plus a guard point, filled before main.
extern const std::array<float, kSineTableSize + 1> kSineTable;
}  // namespace synth_detail

// Shared helpers for the synthesised sounds: a fast table sine, pitch conversion, envelope
// shapes and whole-buffer operations. Buffers are mono floats nominally in -1..1.
class Synth {
public:
    using Buffer = std::vector<float>;

    static constexpr double kTwoPi = 6.283185307179586;

    // sin(2*pi*phase) from an interpolated table; phase in cycles, any real value.
    // Inline: it runs for every sample of every partial.
    static float Sine(double phaseCycles) {
        using synth_detail::kSineTable;
        using synth_detail::kSineTableSize;
        // Truncation rather than std::floor, which is a library call on baseline x86-64.
        double frac = phaseCycles - double(static_cast<long long>(phaseCycles));
        if (frac < 0.0) frac += 1.0;
        const double pos = frac * kSineTableSize;
        const int i = std::min(int(pos), kSineTableSize - 1);
        const float f = float(pos - double(i));
        return kSineTable[i] + (kSineTable[i + 1] - kSineTable[i]) * f;
    }
    // Nearest whole number, halves away from zero like std::lround, but inline and without
    // a branch, so loops over samples run several at a time. |v| must be well inside the
    // range of int.
    static int Round(double v) { return static_cast<int>(v + std::copysign(0.5, v)); }
    static double MidiToHz(double midiNote);
    static std::size_t SecondsToSamples(int sampleRate, double seconds);

    // Held shape: linear rise, full level until noteSeconds, then a raised-cosine release
    // that reaches exactly 0 at noteSeconds + releaseSeconds.
    static float Sustained(double tSeconds, double attackSeconds, double noteSeconds, double releaseSeconds) {
        if (tSeconds < 0.0) return 0.0f;
        const double rise = tSeconds < attackSeconds ? tSeconds / attackSeconds : 1.0;
        if (tSeconds <= noteSeconds) return float(rise);
        const double r = (tSeconds - noteSeconds) / (releaseSeconds > 1e-6 ? releaseSeconds : 1e-6);
        if (r >= 1.0) return 0.0f;
        return float(rise * 0.5 * (1.0 + Sine(0.25 + 0.5 * r)));  // cos(pi r)
    }

    static Buffer Silence(int sampleRate, double seconds);
    // Adds src * gain into dst starting at offset. Samples past the end are dropped, or with
    // wrap they continue at the start: that is how a looping track carries the tails of
    // its last notes into its first bar.
    static void MixInto(Buffer& dst, const Buffer& src, std::size_t offset, float gain, bool wrap = false);
    static float Peak(const Buffer& buffer);
    // Raised-cosine fade over the last seconds, so a one-shot never stops on a click.
    static void FadeOut(Buffer& buffer, int sampleRate, double seconds);
    // How loud the buffer sounds at its loudest moment: the RMS of its loudest 100 ms,
    // weighted roughly like the ear (deep bass counts less, presence more). Used to
    // balance clips against each other; peaks alone would let a dense buzz drown a click.
    static float Loudness(const Buffer& buffer, int sampleRate);
};
