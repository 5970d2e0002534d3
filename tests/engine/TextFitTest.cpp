// Fitting a text to its box: as it is, shrunk, on two lines, or (last) shrunk below the
// minimum; with the estimate and with an installed measurer.
#include <gtest/gtest.h>

#include <string>

#include "engine/TextFit.h"

namespace {

using engine::TextFit;

// Every character one line height wide: widths are easy to reason about.
struct SquareLetters {
    SquareLetters() {
        TextFit::SetMeasurer([](const std::string& line, bool) { return float(line.size()); });
    }
    ~SquareLetters() { TextFit::SetMeasurer({}); }
};

TEST(TextFitTest, ATextShrinksThenWrapsThenShrinksFurther) {
    SquareLetters square;
    const struct {
        const char* text;
        float boxWidth, boxHeight;
        const char* fitted;
        float lineHeight;
        bool wrapped, belowMinimum;
    } cases[] = {
        {"ABCD", 400, 130, "ABCD", 100, false, false},             // fits as it is
        {"ABCDE", 400, 130, "ABCDE", 80, false, false},            // shrinks to 80%
        {"ABC DEFGH", 400, 90, "ABC DEFGH", 400.0f / 9, false, true},   // too low a box for two lines
        {"ABC DEFGH", 400, 200, "ABC\nDEFGH", 80, true, false},    // two lines at 80%
        {"ABCDEFGHIJ", 400, 300, "ABCDEFGHIJ", 40, false, true},   // no space to break at
        {"AB\nCDEFGHIJ", 400, 300, "AB\nCDEFGHIJ", 50, false, true},  // lines of its own are kept
        {"ANYTHING", 0, 0, "ANYTHING", 100, false, false},         // no box, no fitting
    };
    for (const auto& c : cases) {
        const TextFit::Result r = TextFit::Fit(c.text, 100, c.boxWidth, c.boxHeight, true);
        EXPECT_EQ(r.text, c.fitted) << c.text;
        EXPECT_NEAR(r.lineHeight, c.lineHeight, 0.01f) << c.text;
        EXPECT_EQ(r.wrapped, c.wrapped) << c.text;
        EXPECT_EQ(r.belowMinimum, c.belowMinimum) << c.text;
    }
}

TEST(TextFitTest, TheEstimateReadsUtf8AndKnowsNarrowAndWideLetters) {
    // Cyrillic letters are one letter each, not two bytes' worth.
    EXPECT_NEAR(TextFit::Estimate("ЭТАП", true), TextFit::Estimate("ETAP", true), 0.2f);
    EXPECT_LT(TextFit::Estimate("IIII", true), TextFit::Estimate("MMMM", true));
    EXPECT_LT(TextFit::Estimate("PLAY", false), TextFit::Estimate("PLAY", true));
    EXPECT_GT(TextFit::Estimate("\xff\xfe", true), 0) << "broken bytes still take room";
    EXPECT_EQ(TextFit::Width("PLAY", true), TextFit::Estimate("PLAY", true)) << "no measurer: the estimate";
}

}  // namespace
