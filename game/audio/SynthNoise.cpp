/*
 * Stretches one seed into a repeatable sequence of draws; the same calls in the same order give
 * the same values.
 */
#include "game/audio/SynthNoise.h"

SynthNoise::SynthNoise(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
    // Zero would stay zero through every shift and xor in NextBits.
    if (state == 0) state = 0x2545F4914F6CDD1Dull;
}

std::uint64_t SynthNoise::NextBits() {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 0x2545F4914F6CDD1Dull;
}

float SynthNoise::White() { return Uniform(-1.0f, 1.0f); }

float SynthNoise::Uniform(float lo, float hi) {
    const double unit = double(NextBits() >> 11) * (1.0 / 9007199254740992.0);
    return float(lo + (hi - lo) * unit);
}

int SynthNoise::Range(int lo, int hi) {
    // Returns without drawing, so the sequence does not advance.
    if (hi <= lo) return lo;
    const std::uint64_t span = std::uint64_t(hi - lo) + 1;
    return lo + int(NextBits() % span);
}
