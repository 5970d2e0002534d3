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
    // From ic1' = 2 v1 - ic1 and ic2' = 2 v2 - ic2 with v1, v2 as in Process.
    b11 = 2.0 * a1 - 1.0;
    b12 = -2.0 * a2;
    c1 = 2.0 * a2;
    b21 = 2.0 * a2;
    b22 = 1.0 - 2.0 * a3;
    c2 = 2.0 * a3;
}
