#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The game's one source of randomness. The raw generator is std::mt19937_64, whose
// output the C++ standard fixes bit for bit; the mappings to ranges are our own (the
// standard distributions differ between libraries), so a seed replays the same run on
// every platform.
class Random {
public:
    static constexpr std::uint64_t kDefaultSeed = 5489u;

    explicit Random(std::uint64_t seed = kDefaultSeed) : engine_(seed) {}

    void Seed(std::uint64_t seed) { engine_.seed(seed); }

    // A whole number from a to b, both included, every value equally likely.
    // a > b is read as the range from b to a.
    int Range(int a, int b);

    // A real number from the closed range between a and b (either order); both ends can occur.
    float Range(float a, float b);

    // A real number from [0, 1], both ends included.
    float Value();

    // The next raw 64-bit output.
    std::uint64_t Next() { return engine_(); }

    // A seed that differs from run to run (std::random_device), for the real game.
    static std::uint64_t FreshSeed();

private:
    // Uniform over [0, bound], both included, without modulo bias.
    std::uint64_t UpTo(std::uint64_t bound);

    std::mt19937_64 engine_;
};

}  // namespace engine
