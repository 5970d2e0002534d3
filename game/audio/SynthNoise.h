#pragma once
#include <cstdint>

// A small seeded random source (xorshift64*). Every clip uses its own fixed seed, so the
// sounds come out bit-identical on every start and every machine.
class SynthNoise {
public:
    explicit SynthNoise(std::uint64_t seed);

    // Uniform in -1..1.
    float White();
    float Uniform(float lo, float hi);
    // Whole number from lo to hi, both included.
    int Range(int lo, int hi);

private:
    std::uint64_t NextBits();

    std::uint64_t state;
};
