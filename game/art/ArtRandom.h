#pragma once
#include <cstdint>

namespace art {

// Small deterministic generator for the painters: the same seed always draws the same
// art, on every platform (no std distributions, whose output differs between libraries).
class ArtRandom {
public:
    explicit ArtRandom(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

    std::uint64_t Next() {
        // splitmix64
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    float Unit() { return float(Next() >> 40) * (1.0f / 16777216.0f); }
    // Uniform in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    // Uniform whole number in [lo, hi], both ends included.
    int Int(int lo, int hi) { return lo + int(Next() % std::uint64_t(hi - lo + 1)); }
    bool Chance(float p) { return Unit() < p; }

    // Stateless hash of a lattice point to [0, 1).
    static float Hash01(int x, int y, int seed) {
        std::uint32_t h = std::uint32_t(x) * 0x8DA6B343u ^ std::uint32_t(y) * 0xD8163841u ^
                          std::uint32_t(seed) * 0xCB1AB31Fu;
        h ^= h >> 13;
        h *= 0x5BD1E995u;
        h ^= h >> 15;
        return float(h >> 8) * (1.0f / 16777216.0f);
    }

private:
    std::uint64_t state_;
};

}  // namespace art
