/*
 * Starts the phase within one cycle, as Next expects: -0.25 becomes 0.75.
 */
#include "game/audio/SynthOscillator.h"

#include <cmath>

SynthOscillator::SynthOscillator(Wave wave_, int sampleRate, double startPhaseCycles)
    : wave(wave_), inverseRate(1.0 / double(sampleRate)), phase(startPhaseCycles - std::floor(startPhaseCycles)) {}
