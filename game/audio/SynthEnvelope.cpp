/*
 * Converts attack and decay times into the rise length and per-sample multiplier that Next runs
 * on.
 */
#include "game/audio/SynthEnvelope.h"

#include <algorithm>
#include <cmath>

#include "game/audio/Synth.h"

SynthEnvelope::SynthEnvelope(int sampleRate, double attackSeconds, double decaySeconds)
    : attackSamples(Synth::SecondsToSamples(sampleRate, attackSeconds)),
      fall(std::exp(-1.0 / (std::max(decaySeconds, 1e-5) * sampleRate))) {}
