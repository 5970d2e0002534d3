#include "game/art/PickupArt.h"

#include <cmath>

#include "game/art/ColorMath.h"
#include "game/art/SkinKit.h"

namespace art {

namespace {

using engine::Vec2;

constexpr float kAppleCentreX = 48.0f;

}  // namespace

Canvas PickupArt::Apple() {
    Canvas c(kAppleSizePx, kAppleSizePx);
    // Body: two shoulders over a rounder bottom give the apple its notch at the stem.
    Paint skin = Paint::Radial({38.0f, 40.0f}, 52.0f, {{0.0f, Hex(0xFF7A5E)}, {0.35f, Hex(0xE8302A)}, {0.8f, Hex(0xA81410)}, {1.0f, Hex(0x700808)}});
    Contour body;
    for (int i = 0; i < 64; ++i) {
        float t = float(i) / 64.0f * 6.2831853f;
        float s = std::sin(t), co = std::cos(t);
        // A circle pinched at the top (the stem notch) and a little flatter at the bottom.
        float r = 38.0f * (1.0f - 0.13f * std::pow(std::max(0.0f, s), 6.0f) + 0.04f * co * co);
        body.push_back({kAppleCentreX + r * co * 1.04f, 55.0f - r * s * 0.94f});
    }
    c.FillPolygon(body, Hex(0x3A0404, 0.85f));  // a dark edge for contrast on the target
    Contour inner = body;
    for (Vec2& p : inner) p = Vec2{kAppleCentreX, 55.0f} + (p - Vec2{kAppleCentreX, 55.0f}) * 0.955f;
    c.FillPolygon(inner, skin);
    c.SetBlend(Blend::Atop);
    c.FillEllipse({36.0f, 40.0f}, 9.0f, 14.0f, 25.0f, Paint::Radial({36.0f, 40.0f}, 14.0f, {{0.0f, Hex(0xFFFFFF, 0.8f)}, {1.0f, Hex(0xFFFFFF, 0.0f)}}));
    c.FillEllipse({kAppleCentreX, 22.0f}, 9.0f, 4.0f, 0.0f, Hex(0x5A0A08, 0.5f));
    c.SetBlend(Blend::Over);
    // Stem and leaf.
    c.FillPolygon(SkinKit::Taper({{kAppleCentreX, 24.0f}, {49.5f, 16.0f}, {52.0f, 8.0f}}, 4.5f, 3.0f), Hex(0x5A3A1A));
    c.FillEllipse({62.0f, 14.0f}, 11.0f, 5.5f, -25.0f, Hex(0x1E5A14));
    c.FillEllipse({62.0f, 14.0f}, 9.5f, 4.2f, -25.0f, Paint::Linear({54, 10}, {70, 18}, {{0.0f, Hex(0x8AD04A)}, {1.0f, Hex(0x3A8A22)}}));
    c.StrokeLine({54.0f, 17.0f}, {69.0f, 11.0f}, 1.0f, Hex(0x2A6A18, 0.8f));
    return c;
}

Canvas PickupArt::AppleHalf(const Canvas& apple, bool left) {
    int half = kAppleSizePx / 2;
    Canvas c = apple.Cropped(left ? 0 : half, 0, half, kAppleSizePx);
    // The flesh shows along the cut: a pale band on the inner edge, with two seeds.
    float edge = left ? float(half) : 0.0f;
    float side = left ? -1.0f : 1.0f;
    c.SetBlend(Blend::Atop);
    c.FillEllipse({edge + side * 3.0f, 56.0f}, 9.0f, 34.0f, 0.0f,
                  Paint::Linear({edge, 0}, {edge + side * 12.0f, 0}, {{0.0f, Hex(0xFFF6DC)}, {0.7f, Hex(0xF4E2B0)}, {1.0f, Hex(0xE8C890, 0.0f)}}));
    c.FillEllipse({edge + side * 3.5f, 50.0f}, 2.0f, 4.0f, 0.0f, Hex(0x4A2A10));
    c.FillEllipse({edge + side * 3.5f, 62.0f}, 2.0f, 4.0f, 0.0f, Hex(0x4A2A10));
    c.SetBlend(Blend::Over);
    return c;
}

Canvas PickupArt::Coin() {
    Canvas c(kCoinSizePx, kCoinSizePx);
    Vec2 centre{40.0f, 40.0f};
    c.FillCircle(centre, 37.0f, Hex(0x5A3A04, 0.9f));
    c.FillCircle(centre, 35.5f, Paint::Radial({30.0f, 28.0f}, 50.0f, {{0.0f, Hex(0xFFF6B0)}, {0.4f, Hex(0xF8C83A)}, {1.0f, Hex(0xB07810)}}));
    c.FillCircle(centre, 28.0f, Paint::Linear({20, 20}, {60, 60}, {{0.0f, Hex(0xB07810)}, {1.0f, Hex(0xFFE680)}}));
    c.FillCircle(centre, 26.0f, Paint::Radial({34.0f, 32.0f}, 36.0f, {{0.0f, Hex(0xFFE27A)}, {1.0f, Hex(0xD8A024)}}));
    // A dollar sign: an S of two arcs and a bar, embossed (light edge under a dark stroke).
    std::vector<Vec2> s;
    for (int i = 0; i <= 14; ++i) s.push_back(SkinKit::Polar(8.0f, 25.0f + float(i) * 245.0f / 14.0f, {40.0f, 32.0f}));
    for (int i = 0; i <= 14; ++i) s.push_back(SkinKit::Polar(8.0f, 90.0f - float(i) * 245.0f / 14.0f, {40.0f, 48.0f}));
    std::vector<Vec2> lit = s;
    for (Vec2& p : lit) p = p + Vec2{0.8f, 0.8f};
    c.StrokePolyline(lit, 5.5f, false, Hex(0xFFF4C0, 0.8f));
    c.StrokeLine({40.8f, 19.8f}, {40.8f, 60.8f}, 3.5f, Hex(0xFFF4C0, 0.8f));
    c.StrokePolyline(s, 5.0f, false, Hex(0x8A5A08));
    c.StrokeLine({40.0f, 19.0f}, {40.0f, 60.0f}, 3.0f, Hex(0x8A5A08));
    c.SetBlend(Blend::Add);
    c.FillEllipse({28.0f, 24.0f}, 8.0f, 4.0f, -40.0f, Hex(0xFFFFFF, 0.6f));
    c.SetBlend(Blend::Over);
    return c;
}

Canvas PickupArt::Shadow(const Canvas& picture) {
    Canvas s = picture;
    s.BlurAlpha(2.0f);
    s.Recolor(Hex(0x08060A), 0.45f);
    return s;
}

}  // namespace art
