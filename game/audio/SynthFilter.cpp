#include "game/audio/SynthFilter.h"

#include <algorithm>
#include <cmath>

SynthFilter::SynthFilter(Mode mode_, int sampleRate_, double cutoffHz, double q)
    : mode(mode_), sampleRate(double(sampleRate_)) {
    SetCutoff(cutoffHz, q);
}

void SynthFilter::SetCutoff(double cutoffHz, double q) {
    const double fc = std::clamp(cutoffHz, 10.0, sampleRate * 0.45);
    const double g = std::tan(3.141592653589793 * fc / sampleRate);
    k = 1.0 / std::max(q, 0.05);
    a1 = 1.0 / (1.0 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
}
