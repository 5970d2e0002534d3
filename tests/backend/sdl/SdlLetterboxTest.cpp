// The play field in windows of any shape, and where a click lands on the canvas.
#ifdef WHIRLWOOD_HAS_SDL
#include <gtest/gtest.h>

#include "backend/sdl/SdlLetterbox.h"

namespace {

using backend::SdlLetterbox;

struct FieldCase {
    int width, height;
    float x, y, w, h;
};

TEST(SdlLetterboxTest, FieldIsTheLargestCentredNineBySixteen) {
    const FieldCase cases[] = {
        {720, 1280, 0, 0, 720, 1280},   // exact
        {450, 800, 0, 0, 450, 800},     // the default window
        {1000, 1280, 140, 0, 720, 1280}, // wide: bars left and right
        {720, 2000, 0, 360, 720, 1280},  // tall: bars above and below
        {1920, 1080, 656, 0, 608, 1080}, // a landscape monitor in fullscreen
        {0, 800, 0, 0, 0, 0},            // minimised to nothing
    };
    for (const FieldCase& c : cases) {
        SdlLetterbox::Rect r = SdlLetterbox::PlayField(c.width, c.height);
        EXPECT_FLOAT_EQ(r.x, c.x) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(r.y, c.y) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(r.w, c.w) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(r.h, c.h) << c.width << "x" << c.height;
    }
}

TEST(SdlLetterboxTest, OutputPointsMapOntoTheCanvas) {
    struct Case {
        int width, height;
        float px, py;
        engine::Vec2 canvas;
    };
    const Case cases[] = {
        {720, 1280, 360, 640, {0, 0}},         // centre
        {720, 1280, 0, 0, {-360, 640}},        // top-left corner: y points up
        {720, 1280, 720, 1280, {360, -640}},   // bottom-right
        {450, 800, 450, 0, {360, 640}},        // scaled down
        {1000, 1280, 140, 640, {-360, 0}},     // left edge of a field with side bars
        {1000, 1280, 40, 640, {-460, 0}},      // on the bar: outside the canvas
        {720, 2000, 360, 360 + 1280, {0, -640}},  // bottom edge with bars above and below
    };
    for (const Case& c : cases) {
        engine::Vec2 p = SdlLetterbox::OutputToCanvas(SdlLetterbox::PlayField(c.width, c.height), c.px, c.py);
        EXPECT_NEAR(p.x, c.canvas.x, 0.01f) << c.width << "x" << c.height << " at " << c.px << "," << c.py;
        EXPECT_NEAR(p.y, c.canvas.y, 0.01f) << c.width << "x" << c.height << " at " << c.px << "," << c.py;
    }
}

TEST(SdlLetterboxTest, ScaledDisplaysHaveMorePixelsThanPoints) {
    // A 450 x 800 window drawn at 900 x 1600 pixels: a click at the window's centre is
    // the canvas centre, not its top-left quarter.
    engine::Vec2 out = SdlLetterbox::WindowToOutput(225, 400, 450, 800, 900, 1600);
    EXPECT_FLOAT_EQ(out.x, 450);
    EXPECT_FLOAT_EQ(out.y, 800);
    engine::Vec2 canvas = SdlLetterbox::OutputToCanvas(SdlLetterbox::PlayField(900, 1600), out.x, out.y);
    EXPECT_NEAR(canvas.x, 0, 0.01f);
    EXPECT_NEAR(canvas.y, 0, 0.01f);
}

}  // namespace
#endif
