#pragma once
#include <algorithm>
#include <cmath>

#include "engine/Math.h"

// The look of every screen in one place: the palette, the type scale and the shapes of
// buttons and panels. Canvas units (720 x 1280).
namespace uistyle {

constexpr engine::Color Hex(unsigned rgb, float alpha = 1.0f) {
    return {float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f, float(rgb & 0xff) / 255.0f, alpha};
}
constexpr engine::Color Darker(engine::Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }
constexpr engine::Color WithAlpha(engine::Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

// Contrast of two opaque colours as the web's accessibility rules measure it (1 to 21).
inline float RelativeLuminance(engine::Color c) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}
inline float Contrast(engine::Color a, engine::Color b) {
    float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
// The lightest darker shade of `face` that reads on it at `ratio` (black if none does).
inline engine::Color ReadableShade(engine::Color face, float ratio) {
    for (float k = 0.5f; k > 0.0f; k -= 0.02f)
        if (Contrast(Darker(face, k), face) >= ratio) return Darker(face, k);
    return {0, 0, 0, face.a};
}

struct Palette {
    static constexpr engine::Color kCream = Hex(0xfff6e6);
    static constexpr engine::Color kInk = Hex(0x1c2030);
    static constexpr engine::Color kGold = Hex(0xffc940);
    static constexpr engine::Color kOrange = Hex(0xff8a3d);
    static constexpr engine::Color kGreen = Hex(0x45c463);
    static constexpr engine::Color kBlue = Hex(0x3d93e6);
    static constexpr engine::Color kRed = Hex(0xe5534b);
    static constexpr engine::Color kPurple = Hex(0x9262ea);
    static constexpr engine::Color kTeal = Hex(0x2ec4b6);
    static constexpr engine::Color kWood = Hex(0xa86b3c);
    static constexpr engine::Color kSlate = Hex(0x4a5878);
    static constexpr engine::Color kPanel = Hex(0x273149, 0.97f);
    static constexpr engine::Color kPanelEdge = Hex(0x3c4a6e);
    static constexpr engine::Color kPanelInset = Hex(0x1b2336);
    static constexpr engine::Color kShade = Hex(0x0a0d15, 0.72f);
    static constexpr engine::Color kShadow = Hex(0x000000, 0.35f);
    static constexpr engine::Color kMuted = Hex(0xa9b4cf);
};

struct TypeScale {
    static constexpr float kLogo = 104;
    static constexpr float kTitle = 72;
    static constexpr float kHeading = 56;
    static constexpr float kButton = 44;
    static constexpr float kBody = 36;
    static constexpr float kCaption = 28;
    static constexpr float kSmall = 22;
};

struct Shapes {
    // How far a button's face stands above its base; a press sinks it most of the way.
    static constexpr float kButtonDepthUnits = 10;
    static constexpr float kPressSinkUnits = 7;
    static constexpr float kPressSeconds = 0.12f;
    static constexpr int kButtonRadius = 30;
    static constexpr int kPanelRadius = 36;
    static constexpr float kTextShadowUnits = 4;
    // The focus ring stands this far outside the focused button.
    static constexpr float kFocusPadUnits = 10;
};

}  // namespace uistyle
