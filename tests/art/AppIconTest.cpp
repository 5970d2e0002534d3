#include "game/art/AppIcon.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using art::AppIcon;
using art::Canvas;

// The mean premultiplied colour and the mean alpha of a picture.
struct Means {
    double r = 0, g = 0, b = 0, a = 0;
};

Means Mean(const engine::Image& image) {
    Means m;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.At(x, y);
            const double a = p[3] / 255.0;
            m.r += p[0] / 255.0 * a;
            m.g += p[1] / 255.0 * a;
            m.b += p[2] / 255.0 * a;
            m.a += a;
        }
    }
    const double n = double(image.width) * image.height;
    return {m.r / n, m.g / n, m.b / n, m.a / n};
}

TEST(AppIconTest, EverySizeKeepsTheMastersColourAndCoverage) {
    // Left half solid red, right half empty: every size, whole ratio or not, keeps half the
    // coverage, and its edge pixels stay red (no dark fringe from straight-alpha mixing).
    Canvas master(96, 96);
    master.FillRect(0, 0, 48, 96, engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
    for (int size : {1, 7, 16, 24, 36, 96, 200}) {
        const engine::Image scaled = AppIcon::Scaled(master, size);
        const int side = std::min(size, 96);
        ASSERT_EQ(scaled.width, side) << size;
        ASSERT_EQ(scaled.height, side) << size;
        const Means m = Mean(scaled);
        EXPECT_NEAR(m.a, 0.5, 0.01) << size;
        EXPECT_NEAR(m.r, 0.5, 0.01) << size;
        EXPECT_NEAR(m.g + m.b, 0.0, 1e-9) << size;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const std::uint8_t* p = scaled.At(x, y);
                if (p[3] > 0) {
                    EXPECT_EQ(p[0], 255) << size << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(AppIconTest, TheIconIsTheLogWithKnivesOnAClearSquare) {
    const Canvas master = AppIcon::Paint();
    ASSERT_EQ(master.Width(), AppIcon::kMasterPx);
    const double coverage = Mean(AppIcon::Scaled(master, AppIcon::kMasterPx)).a;
    EXPECT_GT(coverage, 0.15);
    EXPECT_LT(coverage, 0.6);
    for (int size : AppIcon::kSizesPx) {
        const engine::Image icon = AppIcon::Scaled(master, size);
        ASSERT_EQ(icon.width, size);
        // Clear corners, so any panel's colour shows around it.
        EXPECT_EQ(icon.At(0, 0)[3], 0) << size;
        EXPECT_EQ(icon.At(size - 1, size - 1)[3], 0) << size;
        // Solid wood in the middle: warm (red over blue), neither black nor white.
        const std::uint8_t* mid = icon.At(size / 2, size / 2);
        EXPECT_EQ(mid[3], 255) << size;
        EXPECT_GT(mid[0], mid[2] + 40) << size;
        // The same picture at every size: as much of the square covered at 16 as at 512.
        EXPECT_NEAR(Mean(icon).a, coverage, 0.005) << size;
    }
    // The knives reach past the log's rim: something is drawn in the outer ring of the
    // picture, outside any disc the log could fill.
    const engine::Image big = AppIcon::Scaled(master, 256);
    int outside = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            if (std::hypot(x + 0.5 - 128.0, y + 0.5 - 128.0) > 100.0 && big.At(x, y)[3] > 200) ++outside;
    EXPECT_GT(outside, 200);
}

}  // namespace
