#include "game/audio/SynthLeveller.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioClip.h"
#include "game/audio/Synth.h"

namespace {

constexpr double kFullScale = engine::AudioClip::kFullScale;
// The provisional scale puts the peak so far here, leaving room for it to grow a little
// before everything stored must be rescaled.
constexpr double kProvisionalPeak = 0.8 * kFullScale;

std::int16_t Round(double v) { return std::int16_t(Synth::Round(std::min(std::max(v, -kFullScale), kFullScale))); }

}  // namespace

float SynthLeveller::Gain(float loudness, float peak, float targetLoudness, float peakCeiling) {
    if (!(loudness > 0.0f) || !(peak > 0.0f)) return 1.0f;
    return std::min(targetLoudness / loudness, peakCeiling / peak);
}

SynthLeveller::SynthLeveller(int sampleRate, std::vector<std::int16_t>& out_) : meter(sampleRate), out(out_) {
    out.clear();
}

void SynthLeveller::Add(const float* samples, std::size_t count) {
    meter.Add(samples, count);
    // Eight lanes so the loop runs several samples at a time; x * 0 is not 0 only for a
    // sample that is infinite or not a number.
    constexpr std::size_t kLanes = 8;
    float lanePeak[kLanes] = {}, laneOdd[kLanes] = {};
    std::size_t i = 0;
    for (; i + kLanes <= count; i += kLanes) {
        for (std::size_t k = 0; k < kLanes; ++k) {
            lanePeak[k] = std::max(lanePeak[k], std::fabs(samples[i + k]));
            laneOdd[k] += samples[i + k] * 0.0f;
        }
    }
    float blockPeak = peak, odd = 0.0f;
    for (; i < count; ++i) {
        blockPeak = std::max(blockPeak, std::fabs(samples[i]));
        odd += samples[i] * 0.0f;
    }
    for (std::size_t k = 0; k < kLanes; ++k) {
        blockPeak = std::max(blockPeak, lanePeak[k]);
        odd += laneOdd[k];
    }
    const bool finite = odd == 0.0f;
    if (!finite) {
        blockPeak = peak;  // measured again without the broken samples
        for (i = 0; i < count; ++i)
            if (std::isfinite(samples[i])) blockPeak = std::max(blockPeak, std::fabs(samples[i]));
    }
    if (blockPeak > peak) {
        peak = blockPeak;
        if (double(peak) * scale > kFullScale || scale == 0.0) {
            const double wanted = kProvisionalPeak / double(peak);
            if (scale > 0.0) Rescale(wanted / scale);
            scale = wanted;
        }
    }
    const std::size_t at = out.size();
    out.resize(at + count);
    std::int16_t* to = out.data() + at;
    if (finite) {
        // Every sample is within the peak, which the scale keeps within full scale.
        for (i = 0; i < count; ++i) to[i] = std::int16_t(Synth::Round(double(samples[i]) * scale));
    } else {
        // NOTE: a sample that is not a number becomes silence, as everywhere else.
        for (i = 0; i < count; ++i) to[i] = std::isfinite(samples[i]) ? Round(double(samples[i]) * scale) : 0;
    }
}

void SynthLeveller::Finish(float targetLoudness, float peakCeiling) {
    if (scale == 0.0) return;  // silence stays silence
    Rescale(double(Gain(meter.Loudness(), peak, targetLoudness, peakCeiling)) * kFullScale / scale);
    scale = 0.0;
}

void SynthLeveller::Rescale(double factor) {
    for (std::int16_t& s : out) s = Round(double(s) * factor);
}
