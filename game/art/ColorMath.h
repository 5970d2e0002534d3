#pragma once
#include <algorithm>
#include <cstdint>

#include "engine/Math.h"

// Small colour helpers shared by the painters. Colours are straight (not premultiplied),
// channels 0..1.
namespace art {

using engine::Color;

// 0xRRGGBB with an alpha; authored palettes read best as hex.
constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f,
            float(rgb & 0xFF) / 255.0f, alpha};
}

inline Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Scales the colour channels: factor < 1 darkens, > 1 lightens (clamped).
inline Color Shade(Color c, float factor) {
    return {std::min(1.0f, c.r * factor), std::min(1.0f, c.g * factor),
            std::min(1.0f, c.b * factor), c.a};
}

// Moves the colour toward white by t (0..1).
inline Color Tint(Color c, float t) { return Mix(c, Color{1, 1, 1, c.a}, t); }

inline Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

inline float SmoothStep(float edge0, float edge1, float x) {
    float t = engine::Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace art
