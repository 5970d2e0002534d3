// The engine's short cuts through <cmath> give the library's results bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "engine/Math.h"

namespace {

std::uint32_t Bits(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// Angles of every size and sign, the edges of the short cases, and what is not a number.
TEST(MathTest, Mod360IsFmodBitForBit) {
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<float> values = {0.0f,    -0.0f,   1e-40f,  -1e-40f, 359.99997f, 360.0f, -360.0f, 360.00003f,
                                 719.99994f, 720.0f, -720.0f, 1080.0f, 1e30f,   -1e30f, inf,     -inf,
                                 std::numeric_limits<float>::quiet_NaN()};
    std::mt19937 random(7);
    std::uniform_real_distribution<float> near(-1500.0f, 1500.0f);
    for (int i = 0; i < 100000; ++i) values.push_back(near(random));
    for (float edge : {360.0f, 720.0f})
        for (float v = edge; v > edge - 0.01f; v = std::nextafter(v, 0.0f)) {
            values.push_back(v);
            values.push_back(-v);
            values.push_back(std::nextafter(v, inf));
        }
    for (float v : values) {
        const float want = std::fmod(v, 360.0f);
        if (std::isnan(want)) EXPECT_TRUE(std::isnan(engine::Mod360(v))) << v;
        else EXPECT_EQ(Bits(engine::Mod360(v)), Bits(want)) << v;
    }
}

}  // namespace
