#include "game/audio/SynthLoudnessMeter.h"

#include <algorithm>
#include <cmath>

#include "game/audio/Synth.h"

namespace {

constexpr double kWindowSeconds = 0.1;
constexpr double kBassCutHz = 100.0;
constexpr double kPresenceHz = 1500.0;
constexpr float kPresenceBoost = 0.6f;  // about +4 dB above the presence corner

// First-order high-passes: y[n] = a (y[n-1] + x[n] - x[n-1]). Coarse, but balancing clips
// needs a consistent ear, not a calibrated meter.
float PoleFor(int sampleRate, double hz) { return float(1.0 / (1.0 + Synth::kTwoPi * hz / sampleRate)); }

}  // namespace

SynthLoudnessMeter::SynthLoudnessMeter(int sampleRate)
    : bassPole(PoleFor(sampleRate, kBassCutHz)),
      presencePole(PoleFor(sampleRate, kPresenceHz)),
      window(std::max<std::size_t>(1, Synth::SecondsToSamples(sampleRate, kWindowSeconds)), 0.0f) {}

void SynthLoudnessMeter::Add(const float* samples, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, ++added) {
        bass = bassPole * (bass + samples[i] - bassIn);
        bassIn = samples[i];
        presence = presencePole * (presence + bass - presenceIn);
        presenceIn = bass;
        const float w = bass + kPresenceBoost * presence;
        float& slot = window[added % window.size()];
        sum += w * w;
        if (added >= window.size()) sum -= slot;
        slot = w * w;
        loudest = std::max(loudest, sum);
    }
}

float SynthLoudnessMeter::Loudness() const {
    return float(std::sqrt(std::max(loudest, 0.0) / double(window.size())));
}
