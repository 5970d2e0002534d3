#include "engine/ImageEdges.h"

#include <gtest/gtest.h>

namespace {

// A fully transparent pixel takes the mean colour of its visible neighbours; alpha and
// every visible pixel stay as they were.
TEST(ImageEdges, TransparentPixelsTakeTheirVisibleNeighboursColour) {
    engine::Image image(4, 1);
    auto set = [&](int x, std::uint8_t r, std::uint8_t g, std::uint8_t a) {
        std::uint8_t* p = image.At(x, 0);
        p[0] = r;
        p[1] = g;
        p[3] = a;
    };
    set(0, 200, 0, 255);  // visible red
    set(1, 0, 0, 0);      // between red and green: their mean
    set(2, 0, 100, 128);  // half-visible green: untouched
    set(3, 0, 0, 0);      // beside the green alone
    engine::ImageEdges::Bleed(image);
    struct Case {
        int x;
        std::uint8_t r, g, a;
    };
    for (const Case& c : {Case{0, 200, 0, 255}, Case{1, 100, 50, 0}, Case{2, 0, 100, 128}, Case{3, 0, 100, 0}}) {
        EXPECT_EQ(image.At(c.x, 0)[0], c.r) << c.x;
        EXPECT_EQ(image.At(c.x, 0)[1], c.g) << c.x;
        EXPECT_EQ(image.At(c.x, 0)[3], c.a) << c.x;
    }
    engine::Image lonely(3, 3);
    engine::ImageEdges::Bleed(lonely);
    EXPECT_EQ(lonely.rgba, engine::Image(3, 3).rgba) << "no visible neighbour: left as it was";
}

}  // namespace
