// The colours that carry meaning read against what they sit on: the dark rung line on
// each challenge card, and the focus ring beside every button face.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/scene/UiStyle.h"
#include "support/GameHarness.h"

namespace {

using uistyle::Contrast;
using uistyle::Palette;

// The faces that the ring test below walks through. The list is kept by hand, so a new button
// colour is checked only once it is added here.
const engine::Color kButtonFaces[] = {Palette::kGreen, Palette::kOrange, Palette::kBlue,  Palette::kPurple,
                                      Palette::kRed,   Palette::kSlate,  Palette::kGold,  Palette::kTeal,
                                      Palette::kCream, Palette::kWood,   Palette::kPanel, Palette::kPanelInset};

TEST(UiStyle, TheContrastMeasureMatchesItsKnownValues) {
    // The two ends of the scale: black on white gives (1 + 0.05) / (0 + 0.05) = 21, and a colour
    // on itself gives 1.
    EXPECT_NEAR(Contrast({0, 0, 0, 1}, {1, 1, 1, 1}), 21.0f, 0.01f);
    EXPECT_NEAR(Contrast(Palette::kGold, Palette::kGold), 1.0f, 0.001f);
}

TEST(UiStyle, TheRungLineReadsOnEveryCardFace) {
    for (engine::Color face : {Palette::kGreen, Palette::kOrange, Palette::kBlue, Palette::kPurple})
        EXPECT_GE(Contrast(uistyle::ReadableShade(face, 4.5f), face), 4.5f) << face.r << "," << face.g << "," << face.b;
}

TEST(UiStyle, TheFocusRingStandsOutBesideEveryButtonFace) {
    testsupport::GameHarness h;
    const engine::FocusNavigator& nav = h.engine().navigator();
    EXPECT_GE(Contrast(nav.ringColor, nav.ringEdgeColor), 3.0f) << "the gold against its own dark bands";
    // One of the ring's two colours reaching 3 is enough. A face close to the ring colour can
    // still pass on the edge colour, which the check above holds apart from it.
    for (engine::Color face : kButtonFaces)
        EXPECT_GE(std::max(Contrast(nav.ringColor, face), Contrast(nav.ringEdgeColor, face)), 3.0f)
            << face.r << "," << face.g << "," << face.b;
}

}  // namespace
