// The one seedable generator: inclusive ranges, no bias, the same numbers everywhere.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <random>
#include <vector>

#include "engine/Random.h"

namespace {

TEST(RandomTest, WholeNumberRangeHitsBothEndsAndNothingOutside) {
    engine::Random random(1);
    struct Case { int a, b; } cases[] = {{0, 1}, {3, 5}, {-2, 2}, {7, 7}, {5, 3}, {INT_MAX - 1, INT_MAX},
                                         {INT_MIN, INT_MIN + 2}};
    for (const Case& c : cases) {
        const int low = std::min(c.a, c.b), high = std::max(c.a, c.b);
        std::map<int, int> seen;
        for (int i = 0; i < 2000; ++i) {
            int value = random.Range(c.a, c.b);
            ASSERT_GE(value, low) << c.a << ".." << c.b;
            ASSERT_LE(value, high) << c.a << ".." << c.b;
            ++seen[value];
        }
        EXPECT_EQ(static_cast<long>(seen.size()), static_cast<long>(high) - low + 1) << c.a << ".." << c.b;
    }
    // The widest range works and reaches both signs.
    bool negative = false, positive = false;
    for (int i = 0; i < 100; ++i) {
        int value = random.Range(INT_MIN, INT_MAX);
        negative |= value < 0;
        positive |= value > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, WholeNumbersAreEvenlySpread) {
    // A range of 3 does not divide 2^64; a modulo mapping without rejection would still
    // pass this, but an off-by-one in the end (never drawing 2, or drawing 3) would not.
    engine::Random random(99);
    constexpr int kDraws = 300000;
    int counts[3] = {};
    for (int i = 0; i < kDraws; ++i) ++counts[random.Range(0, 2)];
    for (int count : counts) EXPECT_NEAR(count, kDraws / 3, kDraws / 100);
}

TEST(RandomTest, RealRangesStayInsideTheClosedRange) {
    engine::Random random(5);
    double sum = 0;
    for (int i = 0; i < 100000; ++i) {
        float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        sum += value;
        float ranged = random.Range(-0.3f, 0.7f);
        ASSERT_GE(ranged, -0.3f);
        ASSERT_LE(ranged, 0.7f);
        float reversed = random.Range(2.0f, 1.0f);
        ASSERT_GE(reversed, 1.0f);
        ASSERT_LE(reversed, 2.0f);
    }
    EXPECT_NEAR(sum / 100000, 0.5, 0.01);
    EXPECT_EQ(random.Range(4.25f, 4.25f), 4.25f);
}

TEST(RandomTest, ASeedReplaysTheSameNumbersOnEveryPlatform) {
    engine::Random first(2026), second(7);
    second.Seed(2026);
    std::vector<int> a, b;
    for (int i = 0; i < 50; ++i) {
        a.push_back(first.Range(0, 1000));
        b.push_back(second.Range(0, 1000));
    }
    EXPECT_EQ(a, b);

    // Fixed values: a change of generator or of the range mapping (for example to a
    // standard distribution, which differs between libraries) breaks saved replays.
    engine::Random golden(42);
    std::vector<int> values;
    for (int i = 0; i < 8; ++i) values.push_back(golden.Range(1, 100));
    EXPECT_EQ(values, (std::vector<int>{7, 25, 51, 63, 82, 29, 37, 45}));

    // The standard pins mt19937_64's 10000th output for the default seed.
    engine::Random standard;
    for (int i = 1; i < 10000; ++i) standard.Next();
    EXPECT_EQ(standard.Next(), 9981545732273789042ull);
}

}  // namespace
