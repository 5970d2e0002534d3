#include "engine/Random.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Value() takes 24 bits, the precision of a float, and divides by the largest of them
// so that both 0 and 1 can come out exactly.
constexpr int kFloatBits = 24;
constexpr float kFloatSteps = static_cast<float>((1u << kFloatBits) - 1);

}  // namespace

std::uint64_t Random::UpTo(std::uint64_t bound) {
    if (bound == std::numeric_limits<std::uint64_t>::max()) return Next();
    const std::uint64_t count = bound + 1;
    // Outputs below `threshold` would favour the small results (2^64 is not a multiple
    // of count), so they are drawn again; at most half of all outputs are rejected.
    const std::uint64_t threshold = (0 - count) % count;
    for (;;) {
        std::uint64_t raw = Next();
        if (raw >= threshold) return raw % count;
    }
}

int Random::Range(int a, int b) {
    if (a > b) std::swap(a, b);
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(UpTo(span)));
}

float Random::Value() {
    return static_cast<float>(Next() >> (64 - kFloatBits)) / kFloatSteps;
}

float Random::Range(float a, float b) {
    const double t = Value();
    // Blending this way gives exactly a at t = 0 and exactly b at t = 1; the clamp keeps
    // rounding from stepping outside the range in between.
    const float mixed = static_cast<float>((1.0 - t) * a + t * b);
    return std::clamp(mixed, std::min(a, b), std::max(a, b));
}

std::uint64_t Random::FreshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace engine
