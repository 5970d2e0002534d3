/*
 * Draws known shapes on small canvases and measures the result, mostly through alpha. With an
 * opaque colour a pixel's alpha is the share of it that is covered, so the sum over a canvas is
 * the painted area in square pixels and can be held against geometry. Other tests read single
 * pixels for blend modes, blur and the conversion to images and back. The last one compares two
 * ways of painting the same skin.
 */
#include "game/art/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/art/ColorMath.h"
#include "game/art/TargetSkins.h"

namespace {

using art::Blend;
using art::Canvas;
using art::Contour;
using engine::Color;
using engine::Vec2;

// Equals the shape's area only when it is painted at full alpha and lies wholly inside the canvas;
// half alpha would halve the sum.
float TotalAlpha(const Canvas& c) {
    float sum = 0.0f;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) sum += c.AlphaAt(x, y);
    return sum;
}

TEST(Canvas, CircleCoversItsAreaWithSoftEdges) {
    Canvas c(64, 64);
    // Centred off the pixel grid, yet spanning about 12 to 52 on both axes, so nothing is cut off
    // by the 64-pixel canvas. The expected area is pi * 400, about 1257.
    c.FillCircle({32.3f, 31.7f}, 20.0f, Color::White());
    EXPECT_NEAR(TotalAlpha(c), 3.1415927f * 400.0f, 4.0f);
    EXPECT_FLOAT_EQ(c.AlphaAt(32, 32), 1.0f);
    EXPECT_FLOAT_EQ(c.AlphaAt(0, 0), 0.0f);
    int partial = 0;
    // This row passes close to the centre and meets the edge twice: near x = 12.3 and x = 52.3, so
    // pixels 12 and 52 are each partly covered.
    for (int x = 0; x < 64; ++x) partial += c.AlphaAt(x, 31) > 0.0f && c.AlphaAt(x, 31) < 1.0f;
    EXPECT_GE(partial, 2);
}

TEST(Canvas, RingLeavesItsHoleEmpty) {
    Canvas c(64, 64);
    c.FillRing({32, 32}, 10.0f, 20.0f, Color::White());
    EXPECT_NEAR(TotalAlpha(c), 3.1415927f * (400.0f - 100.0f), 4.0f);
    EXPECT_FLOAT_EQ(c.AlphaAt(32, 32), 0.0f);
    // 15 pixels from the centre is midway between the radii 10 and 20, clear of both soft edges.
    EXPECT_FLOAT_EQ(c.AlphaAt(32 + 15, 32), 1.0f);
}

// Polygon coverage is exact area, whatever the winding, for convex, concave and holed shapes.
TEST(Canvas, PolygonCoverageIsExactArea) {
    struct Case {
        const char* name;
        std::vector<Contour> contours;
        float area;
    };
    Contour square = {{2.25f, 3.5f}, {10.75f, 3.5f}, {10.75f, 9.25f}, {2.25f, 9.25f}};
    // Reversing the points flips the sign of the polygon's area; the coverage must stay positive
    // and equal.
    Contour backwards(square.rbegin(), square.rend());
    Contour ell = {{1.5f, 1.5f}, {20.5f, 1.5f}, {20.5f, 6.5f}, {6.5f, 6.5f}, {6.5f, 20.5f}, {1.5f, 20.5f}};
    Contour triangle = {{3.3f, 2.1f}, {27.9f, 9.4f}, {11.2f, 28.6f}};
    Contour outer = {{2, 2}, {30, 2}, {30, 30}, {2, 30}};
    Contour hole = {{10, 10}, {10, 20.5f}, {20.5f, 20.5f}, {20.5f, 10}};  // wound the other way
    // Half the cross product of two sides: 0.5 * (24.6 * 26.5 - 7.9 * 7.3), about 297.1. fabs
    // keeps it independent of the point order.
    float tri = 0.5f * std::fabs((27.9f - 3.3f) * (28.6f - 2.1f) - (11.2f - 3.3f) * (9.4f - 2.1f));
    std::vector<Case> cases = {
        {"square", {square}, 8.5f * 5.75f},
        {"square wound backwards", {backwards}, 8.5f * 5.75f},
        {"concave L", {ell}, 19.0f * 5.0f + 5.0f * 14.0f},
        {"triangle", {triangle}, tri},
        {"square with a hole", {outer, hole}, 28.0f * 28.0f - 10.5f * 10.5f},
    };
    for (const Case& k : cases) {
        Canvas c(32, 32);
        c.FillPath(k.contours, Color::White());
        // The tolerance covers the whole sum, not one pixel. It is far tighter than the 4.0 given
        // to circles, so coverage estimated from a few samples per pixel would hardly pass.
        EXPECT_NEAR(TotalAlpha(c), k.area, 0.01f) << k.name;
    }
}

TEST(Canvas, NeighbouringPolygonsShareTheirEdgeWithoutGapOrOverlap) {
    // Drawn apart, as the pieces of a broken target are: their coverages add up to one.
    Canvas left(32, 32), right(32, 32);
    // The two polygons tile the canvas and walk this edge in opposite directions, left from a to b
    // and right from b to a.
    Vec2 a{3.3f, 0.0f}, b{27.7f, 32.0f};  // a slanted shared edge
    left.FillPolygon({{0, 0}, a, b, {0, 32}}, Color::White());
    right.FillPolygon({a, {32, 0}, {32, 32}, b}, Color::White());
    // ASSERT ends the test at the first bad pixel instead of reporting up to 1024 of them.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) ASSERT_NEAR(left.AlphaAt(x, y) + right.AlphaAt(x, y), 1.0f, 1e-4f) << x << "," << y;
}

TEST(Canvas, StrokeHasRoundCapsAndEvenCoverageAtJoins) {
    Canvas c(64, 32);
    c.StrokeLine({10, 16}, {50, 16}, 4.0f, Color::White());
    // The body is 40 long and 4 wide; the two half-disc caps of radius 2 add one full disc, pi *
    // 4. Together about 172.6.
    EXPECT_NEAR(TotalAlpha(c), 40.0f * 4.0f + 3.1415927f * 4.0f, 1.5f);
    Canvas joined(64, 64);
    // Half alpha exposes a double painting that full alpha would hide: two layers over each other
    // would give 0.5 + 0.5 * 0.5 = 0.75 at the corner.
    joined.StrokePolyline({{10, 10}, {40, 10}, {40, 50}}, 6.0f, false, art::WithAlpha(Color::White(), 0.5f));
    EXPECT_NEAR(joined.AlphaAt(40, 10), 0.5f, 1e-4f);  // the corner is not painted twice
}

TEST(Canvas, BlendModes) {
    Canvas c(8, 8);
    // Only columns 0 to 3 are painted; the empty right half shows whether a later mode paints
    // where nothing was.
    c.FillRect(0, 0, 4, 8, art::Hex(0x0000FF));
    c.SetBlend(Blend::Atop);
    c.FillAll(art::Hex(0xFF0000));
    EXPECT_FLOAT_EQ(c.AlphaAt(6, 4), 0.0f) << "atop paints only over what is there";
    EXPECT_FLOAT_EQ(c.Pixel(1, 4)[0], 1.0f);
    EXPECT_FLOAT_EQ(c.AlphaAt(1, 4), 1.0f);
    c.SetBlend(Blend::Erase);
    // Erases columns 0 and 1 only, so column 3 shows that the rest keeps its alpha.
    c.FillRect(0, 0, 2, 8, Color::White());
    EXPECT_FLOAT_EQ(c.AlphaAt(0, 4), 0.0f);
    EXPECT_FLOAT_EQ(c.AlphaAt(3, 4), 1.0f);
    c.SetBlend(Blend::Add);
    Canvas dark(2, 1);
    dark.FillAll(art::Hex(0x202020));
    dark.SetBlend(Blend::Add);
    dark.FillAll(art::Hex(0x404040));
    // 0x20 + 0x40 = 0x60: channel values add up directly, about 0.376 on the 0..1 scale.
    EXPECT_NEAR(dark.Pixel(0, 0)[0], float(0x60) / 255.0f, 1e-4f);
}

TEST(Canvas, BlurSpreadsWithoutLosingCoverage) {
    Canvas c(64, 64);
    // The 16-pixel margin gives the blur room to spread; coverage pushed past the border would
    // lower the sum.
    c.FillRect(16, 16, 48, 48, Color::White());
    float before = TotalAlpha(c);
    c.Blur(3.0f);
    EXPECT_NEAR(TotalAlpha(c), before, before * 1e-3f);
    // Column 13 lies outside the square and must gain alpha, column 16 is the first inside and
    // must lose some, and the centre is too far from the edge to change.
    EXPECT_GT(c.AlphaAt(13, 32), 0.05f);
    EXPECT_LT(c.AlphaAt(16, 32), 0.9f);
    EXPECT_NEAR(c.AlphaAt(32, 32), 1.0f, 1e-3f);
}

TEST(Canvas, ConvertsToStraightAlphaImagesAndBack) {
    Canvas c(4, 1);
    c.FillRect(0, 0, 4, 1, art::Hex(0x336699, 0.5f));
    engine::Image img = c.ToImage();
    EXPECT_EQ(img.At(2, 0)[0], 0x33);
    EXPECT_EQ(img.At(2, 0)[2], 0x99);
    // 0.5 * 255 = 127.5, which must round up.
    EXPECT_EQ(img.At(2, 0)[3], 128);
    Canvas back = Canvas::FromImage(img);
    EXPECT_NEAR(back.AlphaAt(2, 0), 0.5f, 0.01f);
    // The canvas holds colour multiplied by alpha, the image does not: 0x33 is 0.2 in the image
    // and 0.1 here.
    EXPECT_NEAR(back.Pixel(2, 0)[0], 0.2f * 0.5f, 0.01f);
}

}  // namespace

// A skin is painted band by band to keep its float buffer small; the bands must give
// back exactly the picture painted whole (discs, rings, polygons, strokes and every blend
// mode land on the right rows and nowhere else). A few skins of different families.
TEST(Canvas, SkinsPaintedInBandsMatchTheWholePicture) {
    for (int skin : {0, 9, 17, 20, 27, 33, 37}) {
        engine::Image whole = art::TargetSkins::Paint(skin).ToImage();
        engine::Image banded = art::TargetSkins::PaintInBands(skin);
        ASSERT_EQ(banded.width, whole.width);
        ASSERT_EQ(banded.height, whole.height);
        // Compared byte for byte with no tolerance. Using EXPECT_TRUE keeps a failure message to
        // the skin number instead of two pixel buffers.
        EXPECT_TRUE(banded.rgba == whole.rgba) << "skin " << skin;
    }
}
