/*
 * Checks the rotation chart from three sides: the SVG on disk must hold a titled chart and a trace
 * for each stage id, the traced angles must agree with worked values, and a failed write must name
 * its path.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/RotationChart.h"
#include "support/TempDir.h"

namespace {

TEST(RotationChartTest, DrawsOneLabelledChartPerStageId) {
    testsupport::TempDir dir;
    const std::string path = dir.File("rotations.svg");
    std::string error;
    ASSERT_TRUE(RotationChart::WriteSvg(path, &error)) << error;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const std::string svg = text.str();
    // Searching backwards from position 0 can only match at the very start, so this means "begins
    // with".
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("</svg>\n"), std::string::npos);
    for (int id = 0; id < RotationChart::kStageIds; ++id) {
        // The closing "<" pins the end of the title: id 0 looks for "id 0 - Stage1<", which
        // "Stage10" would not satisfy.
        const std::string title = "id " + std::to_string(id) + " - Stage" + std::to_string(id + 1) + "<";
        EXPECT_NE(svg.find(title), std::string::npos) << title;
        EXPECT_STRNE(RotationChart::Describe(id), "");
    }
    size_t traces = 0;
    for (size_t at = svg.find("class='trace'"); at != std::string::npos; at = svg.find("class='trace'", at + 1))
        ++traces;
    EXPECT_EQ(traces, size_t(RotationChart::kStageIds));
}

TEST(RotationChartTest, TracesTheRealTarget) {
    RotationChart::Options options;
    options.seconds = 2;
    std::vector<float> steady = RotationChart::Trace(2, options);  // ccw at 1.5 x 2.5 per tick
    // Two seconds give 120 steps plus the starting angle. The last sample is 120 x 3.75 = 450, so
    // the trace runs on past 360 instead of wrapping.
    ASSERT_EQ(steady.size(), 121u);
    EXPECT_FLOAT_EQ(steady[0], 0);
    EXPECT_NEAR(steady[120], 120 * 3.75f, 0.01f);
    // The slowing of id 6 runs down by the chosen speedSlow: a larger one stops sooner.
    options.seconds = 2.5;
    options.speedSlow = 0.05f;
    const float gentle = RotationChart::Trace(6, options).back();
    options.speedSlow = 0.5f;
    const float abrupt = RotationChart::Trace(6, options).back();
    EXPECT_GT(gentle, abrupt + 20);
}

TEST(RotationChartTest, NamesTheFileItCannotWrite) {
    testsupport::TempDir dir;
    // The folder in between is never created, which makes the write fail.
    const std::string path = dir.File("missing-folder/rotations.svg");
    std::string error;
    EXPECT_FALSE(RotationChart::WriteSvg(path, &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
}

}  // namespace
