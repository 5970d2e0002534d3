// Float text as the content tables and records read and write it: the C library form (the
// browser build's) must agree with the standard one, or the builds would load different
// numbers from the same tables.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/FloatChars.h"
#include "engine/Random.h"

namespace {

using engine::FloatChars;

TEST(FloatCharsTest, BothFormsAcceptAndRejectTheSameTexts) {
    const char* texts[] = {"0", "-0", "1.", ".5", "-2.5e3", "1e-3", "3.4028235e38", "1e39", "0.1", "12abc",
                           "+1", " 1", "1 ", "0x10", "inf", "nan", "", "-", ".", "1e", "1e+", "--1", "1.2.3",
                           "7E2", "1e-50", "-Infinity", "NaN"};
    for (const char* text : texts) {
        float standard = -7.0f, c = -7.0f;
        bool okStandard = FloatChars::Parse(text, standard);
        bool okC = FloatChars::ParseByCLibrary(text, c);
        // from_chars reports out-of-range values as errors; the C form gives inf or 0 and
        // the callers refuse those alike (a non-finite cell, a zero cell).
        if (std::string(text) == "1e39" || std::string(text) == "1e-50") continue;
        EXPECT_EQ(okStandard, okC) << "'" << text << "'";
        // (nan is not equal to itself)
        if (okStandard && okC && !std::isnan(standard)) {
            EXPECT_EQ(standard, c) << "'" << text << "'";
        }
    }
}

TEST(FloatCharsTest, ShortestTextReadsBackBitForBitInBothForms) {
    engine::Random random(11);
    for (int i = 0; i < 2000; ++i) {
        std::uint32_t bits = std::uint32_t(random.Range(0, 0x7f7fffff));
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (i % 2) value = -value;
        for (const std::string& text : {FloatChars::Shortest(value), FloatChars::ShortestByCLibrary(value)}) {
            float back = 0;
            ASSERT_TRUE(FloatChars::Parse(text, back)) << text;
            EXPECT_EQ(back, value) << text;
        }
        // The records keep a float as the double its shortest text reads as: both forms
        // must give the same one (whole numbers are written as integers instead).
        if (value != std::trunc(value)) {
            double a = 0, b = 0;
            ASSERT_TRUE(FloatChars::Parse(FloatChars::Shortest(value), a));
            ASSERT_TRUE(FloatChars::Parse(FloatChars::ShortestByCLibrary(value), b));
            EXPECT_EQ(a, b) << FloatChars::Shortest(value) << " and " << FloatChars::ShortestByCLibrary(value);
        }
    }
}

}  // namespace
