#include "game/audio/SynthLeveller.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioClip.h"
#include "game/audio/Synth.h"

namespace {

// The provisional scale puts the peak so far here, leaving room for it to grow a little
// before everything stored must be rescaled.
constexpr double kProvisionalPeak = 0.8 * engine::AudioClip::kFullScale;

std::int16_t Round(double v) {
    return std::int16_t(
        Synth::Round(std::clamp(v, -double(engine::AudioClip::kFullScale), double(engine::AudioClip::kFullScale))));
}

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
    float blockPeak = peak;
    for (std::size_t i = 0; i < count; ++i)
        if (std::isfinite(samples[i])) blockPeak = std::max(blockPeak, std::fabs(samples[i]));
    if (blockPeak > peak) {
        peak = blockPeak;
        if (double(peak) * scale > engine::AudioClip::kFullScale || scale == 0.0) {
            const double wanted = kProvisionalPeak / double(peak);
            if (scale > 0.0) Rescale(wanted / scale);
            scale = wanted;
        }
    }
    const std::size_t at = out.size();
    out.resize(at + count);
    for (std::size_t i = 0; i < count; ++i)
        out[at + i] = std::isfinite(samples[i]) ? Round(double(samples[i]) * scale) : std::int16_t(0);
}

void SynthLeveller::Finish(float targetLoudness, float peakCeiling) {
    if (scale == 0.0) return;  // silence stays silence
    Rescale(double(Gain(meter.Loudness(), peak, targetLoudness, peakCeiling)) * engine::AudioClip::kFullScale /
            scale);
    scale = 0.0;
}

void SynthLeveller::Rescale(double factor) {
    for (std::int16_t& s : out) s = Round(double(s) * factor);
}
