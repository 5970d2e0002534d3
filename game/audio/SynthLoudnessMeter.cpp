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
    // The filters run ahead over a short stretch and the window follows, so neither
    // recursion waits on the other.
    constexpr std::size_t kStretch = 256;
    float squares[kStretch];
    for (std::size_t done = 0; done < count;) {
        const std::size_t n = std::min(kStretch, count - done);
        for (std::size_t i = 0; i < n; ++i) {
            const float x = samples[done + i];
            bass = bassPole * (bass + x - bassIn);
            bassIn = x;
            presence = presencePole * (presence + bass - presenceIn);
            presenceIn = bass;
            const float w = bass + kPresenceBoost * presence;
            squares[i] = w * w;
        }
        for (std::size_t i = 0; i < n; ++i, ++added) {
            sum += squares[i];
            if (added >= window.size()) sum -= window[ringAt];
            window[ringAt] = squares[i];
            if (++ringAt == window.size()) ringAt = 0;
            loudest = std::max(loudest, sum);
        }
        done += n;
    }
}

float SynthLoudnessMeter::Loudness() const {
    return float(std::sqrt(std::max(loudest, 0.0) / double(window.size())));
}
