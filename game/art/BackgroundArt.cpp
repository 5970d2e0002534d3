#include "game/art/BackgroundArt.h"

#include <cmath>

#include "game/art/ArtRandom.h"
#include "game/art/ColorMath.h"
#include "game/art/NoiseField.h"

namespace art {

namespace {

// The target's centre sits 1.5 units above the middle of the screen.
constexpr float kGlowX = 360.0f;
constexpr float kGlowY = 640.0f - 1.5f * 128.0f;
constexpr float kGlowRadiusPx = 520.0f;

}  // namespace

Canvas BackgroundArt::Paint() {
    Canvas c(kWidthPx, kHeightPx);
    const NoiseField& noise = NoiseField::Shared();
    Color top = Hex(0x2C3350), middle = Hex(0x1E2338), bottom = Hex(0x101220);
    float cx = 0.5f * kWidthPx, cy = 0.5f * kHeightPx;
    c.FillAll([&](float x, float y) {
        float v = y / float(kHeightPx);
        Color col = v < 0.5f ? Mix(top, middle, v * 2.0f) : Mix(middle, bottom, (v - 0.5f) * 2.0f);
        // Soft light behind the target.
        float gx = x - kGlowX, gy = y - kGlowY;
        float glow = std::max(0.0f, 1.0f - std::sqrt(gx * gx + gy * gy) / kGlowRadiusPx);
        col = Mix(col, Hex(0x4A5478), 0.35f * glow * glow);
        // Vignette toward the corners.
        float vx = (x - cx) / cx, vy = (y - cy) / cy;
        float vignette = 1.0f - 0.28f * std::min(1.0f, 0.5f * (vx * vx + vy * vy));
        // Cloudy texture and fine grain (the grain also hides gradient banding).
        float cloud = noise.Sample(x * 0.18f, y * 0.18f);
        float grain = ArtRandom::Hash01(int(x), int(y), 3) - 0.5f;
        float k = vignette * (0.94f + 0.1f * cloud) + 0.025f * grain;
        return Shade(col, k);
    });
    return c;
}

}  // namespace art
