#include "game/art/BackgroundArt.h"

#include <algorithm>
#include <cmath>

#include "game/art/ArtRandom.h"
#include "game/art/ColorMath.h"
#include "game/art/NoiseField.h"

namespace art {

namespace {

// The target's centre sits 1.5 units above the middle of the screen.
constexpr float kGlowX = 0.5f * BackgroundArt::kWidthPx;
constexpr float kGlowY = 0.5f * BackgroundArt::kHeightPx - 1.5f * BackgroundArt::kPixelsPerUnit;
constexpr float kGlowRadiusPx = 4.0625f * BackgroundArt::kPixelsPerUnit;
// The cloud texture's scale in the world, whatever the picture's density.
constexpr float kCloudPerPx = 0.18f * 128.0f / BackgroundArt::kPixelsPerUnit;

}  // namespace

Canvas BackgroundArt::Paint() { return PaintRows(0, kHeightPx); }

engine::Image BackgroundArt::PaintImage() {
    // Band by band: the float canvas of the whole picture would be four times its size,
    // and this one is painted while the window opens, when memory peaks.
    engine::Image image(kWidthPx, kHeightPx);
    for (int top = 0; top < kHeightPx; top += kBandRowsPx) {
        engine::Image band = PaintRows(top, std::min(kBandRowsPx, kHeightPx - top)).ToImage();
        std::copy(band.rgba.begin(), band.rgba.end(), image.At(0, top));
    }
    return image;
}

Canvas BackgroundArt::PaintRows(int top, int rows) {
    Canvas c(kWidthPx, rows);
    const NoiseField& noise = NoiseField::Shared();
    Color upper = Hex(0x2C3350), middle = Hex(0x1E2338), bottom = Hex(0x101220);
    float cx = 0.5f * kWidthPx, cy = 0.5f * kHeightPx;
    c.FillAll([&](float x, float bandY) {
        float y = bandY + float(top);
        float v = y / float(kHeightPx);
        Color col = v < 0.5f ? Mix(upper, middle, v * 2.0f) : Mix(middle, bottom, (v - 0.5f) * 2.0f);
        // Soft light behind the target.
        float gx = x - kGlowX, gy = y - kGlowY;
        float glow = std::max(0.0f, 1.0f - std::sqrt(gx * gx + gy * gy) / kGlowRadiusPx);
        col = Mix(col, Hex(0x4A5478), 0.35f * glow * glow);
        // Vignette toward the corners.
        float vx = (x - cx) / cx, vy = (y - cy) / cy;
        float vignette = 1.0f - 0.28f * std::min(1.0f, 0.5f * (vx * vx + vy * vy));
        // Cloudy texture and fine grain (the grain also hides gradient banding).
        float cloud = noise.Sample(x * kCloudPerPx, y * kCloudPerPx);
        float grain = ArtRandom::Hash01(int(x), int(y), 3) - 0.5f;
        float k = vignette * (0.94f + 0.1f * cloud) + 0.025f * grain;
        return Shade(col, k);
    });
    return c;
}

}  // namespace art
