/*
 * Paints round skins of made objects, each method stacking layers from back to front on the canvas
 * it is given, so later fills hide the seams of earlier ones. Lambdas colour a surface per pixel
 * from its distance and angle about the centre, while separate parts are contours or primitives
 * placed by polar coordinates in degrees, with 90 at the top. A method that switches blending goes
 * back to Over before its closing Finish call.
 */
#include "game/art/CraftSkins.h"

#include <cmath>

#include "game/art/NoiseField.h"
#include "game/art/SkinKit.h"

namespace art {

namespace {

using engine::Vec2;
using K = SkinKit;

constexpr float R = SkinKit::kRadiusPx;
constexpr Vec2 C = SkinKit::kCentre;

// Stays from 0 up to 1 for negative input too: -0.25 gives 0.75, where fmod would give -0.25.
// Manhole needs this because x - y can be negative.
float Fract(float v) { return v - std::floor(v); }

// Outline of the ring sector between two radii and two angles (degrees).
Contour Sector(float inner, float outer, float a0, float a1, int steps = 10) {
    // Runs along the outer arc, then back along the inner one, so the outline does not cross
    // itself. It holds 2 * (steps + 1) points; steps is a divisor and must be at least 1.
    Contour s;
    for (int i = 0; i <= steps; ++i) s.push_back(K::Polar(outer, a0 + (a1 - a0) * float(i) / float(steps)));
    for (int i = steps; i >= 0; --i) s.push_back(K::Polar(inner, a0 + (a1 - a0) * float(i) / float(steps)));
    return s;
}

}  // namespace

void CraftSkins::Archery(Canvas& c) {
    const NoiseField& noise = NoiseField::Shared();
    ArtRandom rng(104);
    // Straw boss behind the face.
    c.FillCircle(C, R, [&](float x, float y) {
        float a = K::AngleDeg(x, y);
        float streak = noise.Sample(a * 6.4f, K::Distance(x, y) * 0.3f);
        return Shade(Hex(0xD8B860), 0.7f + 0.45f * streak);
    });
    const Color rings[] = {Hex(0xF4F2EC), Hex(0x1E1E22), Hex(0x2A8AD8), Hex(0xE0302A), Hex(0xF8D030)};
    float face = R - 20.0f;
    c.FillCircle(C, face, [&](float x, float y) {
        float d = K::Distance(x, y);
        // Ten equal bands counted from the rim, two to a colour: d / face = 0.35 gives 6.5, band
        // 6, rings[3]. The exact centre gives 10 and would run past the table, hence the min; just
        // outside the edge, a small negative truncates to 0.
        int band = std::min(9, int((1.0f - d / face) * 10.0f));
        Color col = rings[band / 2];
        float weave = noise.Detail(x, y, 3.0f);
        return Shade(col, 0.94f + 0.08f * weave);
    });
    for (int i = 1; i < 10; ++i) {
        float r = face * float(i) / 10.0f;
        // Black fills 0.6 to 0.8 of the face, so circles 6 and 8 are its edges and 7 its divider.
        Color line = (i == 6 || i == 7 || i == 8) ? Hex(0xFFFFFF, 0.5f) : Hex(0x000000, 0.4f);  // light lines on black
        c.FillRing(C, r - 0.8f, r + 0.8f, line);
    }
    c.StrokeLine({C.x - 6, C.y}, {C.x + 6, C.y}, 1.5f, Hex(0x000000, 0.6f));
    c.StrokeLine({C.x, C.y - 6}, {C.x, C.y + 6}, 1.5f, Hex(0x000000, 0.6f));
    for (int i = 0; i < 12; ++i) {  // old arrow holes
        Vec2 p = K::Polar(rng.Range(10.0f, face - 10.0f), rng.Range(0.0f, 360.0f));
        c.FillCircle(p, 2.6f, Hex(0x1A120A, 0.75f));
    }
    K::Finish(c, 0.08f, 0.22f);
}

void CraftSkins::Tyre(Canvas& c) {
    float tread = R - 46.0f, wall = R - 80.0f, rim = R - 94.0f;
    c.FillCircle(C, R, [&](float x, float y) {
        float a = K::AngleDeg(x, y), r = K::Distance(x, y);
        float stagger = r > R - 23.0f ? 6.0f : 0.0f;
        // Blocks repeat at a 12 degree pitch, 7.5 of rubber and 4.5 of gap, with the outer row
        // shifted by half a pitch. At 8 degrees the inner row gives 8, a gap, and the outer 14 mod
        // 12 = 2, a block. Adding 360 avoids negative remainders.
        bool block = std::fmod(a + stagger + 360.0f, 12.0f) < 7.5f;
        float edge = std::fabs(r - (R - 23.0f)) < 2.0f ? 0.5f : 1.0f;  // centre groove
        return Shade(block ? Hex(0x3A3A3E) : Hex(0x18181A), edge);
    });
    c.FillCircle(C, tread, Paint::Radial(C, tread, {{0.8f, Hex(0x26262A)}, {1.0f, Hex(0x3A3A40)}}));
    for (int i = 0; i < 24; ++i) {  // raised sidewall lettering
        // Skipping 5, 11, 17 and 23 leaves four groups of five marks; the rotation 90 - a keeps
        // their long sides pointing outward.
        if (i % 6 == 5) continue;
        float a = float(i) * 15.0f;
        c.FillRoundRect(K::Polar(0.5f * (tread + wall), a), 3.0f, 7.0f, 1.5f, 90.0f - a, Hex(0x4A4A50));
    }
    c.FillCircle(C, wall, Hex(0x101012));
    K::MetalBand(c, rim, wall, Hex(0xB8BEC6));
    // The brake disc behind the spokes.
    c.FillRing(C, rim * 0.45f, rim * 0.8f, Hex(0x6A6E74));
    for (int i = 0; i < 18; ++i) c.FillCircle(K::Polar(rim * 0.62f, float(i) * 20.0f), 3.0f, Hex(0x2A2A2E));
    for (int i = 0; i < 5; ++i) {
        float a = 90.0f + float(i) * 72.0f;
        // The inner corners at 36 px end up under the 42 px hub, and the outer ones reach 2 px
        // into the metal band so that no gap opens at the rim.
        Contour spoke = {K::Polar(36.0f, a - 16.0f), K::Polar(rim + 2.0f, a - 7.0f), K::Polar(rim + 2.0f, a + 7.0f), K::Polar(36.0f, a + 16.0f)};
        // This gradient line crosses the whole wheel with the spoke's axis at 0.5, so the stops
        // are squeezed into 0.3 to 0.7 to show on a narrow spoke.
        c.FillPolygon(spoke, Paint::Linear(K::Polar(rim, a + 90.0f), K::Polar(rim, a - 90.0f),
                                           {{0.3f, Hex(0xE8ECF0)}, {0.5f, Hex(0xA0A6AE)}, {0.7f, Hex(0x6A7078)}}));
        c.StrokePolyline(spoke, 1.5f, true, Hex(0x202024, 0.6f));
    }
    c.FillCircle(C, 42.0f, Paint::Radial({C.x - 12.0f, C.y - 14.0f}, 56.0f, {{0.0f, Hex(0xF4F6F8)}, {0.5f, Hex(0xA8AEB6)}, {1.0f, Hex(0x50565E)}}));
    K::Rivets(c, 26.0f, 5, 5.0f, Hex(0x8A9098), 90.0f);
    K::Finish(c, 0.1f, 0.3f);
}

void CraftSkins::Clock(Canvas& c) {
    float face = R - 22.0f;
    c.FillCircle(C, face, Paint::Radial({C.x - 30.0f, C.y - 40.0f}, face * 1.2f, {{0.0f, Hex(0xFFFEF6)}, {1.0f, Hex(0xE0D6BE)}}));
    for (int i = 0; i < 60; ++i) {
        float a = 90.0f - float(i) * 6.0f;
        bool hour = i % 5 == 0;
        float r0 = hour ? face * 0.8f : face * 0.88f;
        c.StrokeLine(K::Polar(r0, a), K::Polar(face * 0.93f, a), hour ? (i % 15 == 0 ? 10.0f : 6.0f) : 2.0f, Hex(0x1E1E22));
    }
    auto hand = [&](float angle, float length, float width, float tail, Color col) {
        Contour h = {K::Polar(tail, angle + 180.0f), K::Polar(width, angle - 90.0f), K::Polar(length, angle),
                     K::Polar(width, angle + 90.0f)};
        c.FillPolygon(h, col);
    };
    float shadowDx = 4.0f, shadowDy = 6.0f;
    Vec2 s{C.x + shadowDx, C.y + shadowDy};
    auto handShadow = [&](float angle, float length, float width) {
        c.FillPolygon({K::Polar(width, angle - 90.0f, s), K::Polar(length, angle, s), K::Polar(width, angle + 90.0f, s)},
                      Hex(0x000000, 0.15f));
    };
    // Both shadows come before either hand, otherwise the second shadow would darken the first
    // hand.
    handShadow(150.0f, face * 0.5f, 10.0f);
    handShadow(30.0f, face * 0.75f, 8.0f);
    hand(150.0f, face * 0.5f, 10.0f, 22.0f, Hex(0x1A1A1E));  // ten past ten
    hand(30.0f, face * 0.75f, 8.0f, 26.0f, Hex(0x1A1A1E));
    c.StrokeLine(K::Polar(40.0f, 250.0f), K::Polar(face * 0.82f, 70.0f), 3.0f, Hex(0xD0201A));
    c.FillCircle(K::Polar(28.0f, 250.0f), 7.0f, Hex(0xD0201A));
    c.FillCircle(C, 12.0f, Hex(0x1A1A1E));
    c.FillCircle(C, 5.0f, Hex(0xC89A40));
    // Glass reflection.
    c.SetBlend(Blend::Atop);
    Contour glare;
    for (int i = 0; i <= 20; ++i) glare.push_back(K::Polar(face * 0.92f, 100.0f + float(i) * 4.0f));
    for (int i = 20; i >= 0; --i) glare.push_back(K::Polar(face * 0.7f, 110.0f + float(i) * 3.0f, {C.x + 30.0f, C.y + 30.0f}));
    c.FillPolygon(glare, Hex(0xFFFFFF, 0.25f));
    // Needed before the brass: the band lies outside the face, where this method has painted
    // nothing yet, and Atop colours only existing coverage.
    c.SetBlend(Blend::Over);
    K::MetalBand(c, face, R, Hex(0xC8983E));
    K::Finish(c, 0.08f, 0.25f);
}

void CraftSkins::Vinyl(Canvas& c) {
    float label = 82.0f;
    c.FillCircle(C, R, [&](float x, float y) {
        float r = K::Distance(x, y), a = K::AngleDeg(x, y) * engine::kDegToRad;
        // Ungrooved zones are the outer 12 px, 18 px around the label and a 6 px gap between
        // tracks at radius 160.
        bool smooth = r > R - 12.0f || (r < label + 18.0f) || std::fabs(r - 160.0f) < 3.0f;
        float groove = smooth ? 0.0f : 0.025f * std::sin(r * 2.4f);
        // Two opposite wedges of light, a narrow core from the 24th power and a soft spread from
        // the 4th. At the peak they add 0.22 and 0.05, but 30 degrees away about 0.007 and 0.028.
        float sheen = std::pow(std::fabs(std::cos(a + 0.6f)), 24.0f) * 0.22f + std::pow(std::fabs(std::cos(a + 0.6f)), 4.0f) * 0.05f;
        float v = 0.07f + groove + sheen;
        return Color{v, v, v * 1.1f, 1.0f};
    });
    c.FillCircle(C, label, Paint::Radial(C, label, {{0.0f, Hex(0xE83A34)}, {1.0f, Hex(0xB0201C)}}));
    c.FillRing(C, label - 8.0f, label - 6.0f, Hex(0xFFFFFF, 0.7f));
    c.FillRoundRect({C.x, C.y - 38.0f}, 36.0f, 5.0f, 5.0f, 0.0f, Hex(0xFFFFFF, 0.85f));
    c.FillRoundRect({C.x, C.y - 22.0f}, 22.0f, 3.0f, 3.0f, 0.0f, Hex(0xFFFFFF, 0.7f));
    c.FillRoundRect({C.x, C.y + 30.0f}, 28.0f, 3.0f, 3.0f, 0.0f, Hex(0xFFFFFF, 0.7f));
    c.FillPolygon(K::Star({C.x, C.y + 50.0f}, 5, 10.0f, 4.0f, 90.0f), Hex(0xFFE060));
    c.FillCircle(C, 9.0f, Hex(0x0A0A0C));
    c.FillRing(C, 9.0f, 11.0f, Hex(0x000000, 0.5f));
    K::Finish(c, 0.06f, 0.2f);
}

void CraftSkins::PokerChip(Canvas& c) {
    Color body = Hex(0x1E6AC8), cream = Hex(0xF4EEDC);
    c.FillCircle(C, R, Paint::Radial(C, R, {{0.0f, Tint(body, 0.1f)}, {1.0f, Shade(body, 0.75f)}}));
    for (int i = 0; i < 8; ++i) {
        float a = float(i) * 45.0f;
        c.FillPolygon(Sector(R - 40.0f, R, a - 8.0f, a + 8.0f), cream);
        // Three 2 degree lines at -5, 0 and 5 split the 16 degree cream block into stripes of 2,
        // 3, 3 and 2 degrees.
        for (int k = -1; k <= 1; ++k) c.FillPolygon(Sector(R - 40.0f, R, a + float(k) * 5.0f - 1.0f, a + float(k) * 5.0f + 1.0f, 4), body);
    }
    c.FillRing(C, R - 44.0f, R - 40.0f, Hex(0x000000, 0.3f));
    for (int i = 0; i < 36; ++i) {
        float a = float(i) * 10.0f;
        c.FillPolygon(Sector(R * 0.6f, R * 0.64f, a, a + 5.0f, 3), cream);
    }
    float centre = R * 0.5f;
    c.FillCircle(C, centre, Paint::Radial({C.x - 20.0f, C.y - 20.0f}, centre * 1.3f, {{0.0f, Hex(0xFFFFFF)}, {1.0f, cream}}));
    c.FillRing(C, centre - 6.0f, centre - 3.0f, WithAlpha(body, 0.8f));
    // A spade in the middle.
    Contour spade;
    // Canvas y points down, so the curve's tip at t = pi (y = -17) lands about 64 px above the
    // centre, and its notch at t = 0 (y = 5) lands 6 px below it, just over the stem's apex.
    for (int i = 0; i <= 40; ++i) {
        float t = float(i) / 40.0f * 6.2831853f;
        float x = 16.0f * std::pow(std::sin(t), 3.0f);
        float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        spade.push_back({C.x + x * 3.2f, C.y + y * 3.2f - 10.0f});  // an upside-down heart
    }
    c.FillPolygon(spade, body);
    c.FillPolygon({{C.x, C.y + 10.0f}, {C.x + 22.0f, C.y + 62.0f}, {C.x - 22.0f, C.y + 62.0f}}, body);
    K::Finish(c, 0.12f, 0.25f);
}

void CraftSkins::Manhole(Canvas& c) {
    const NoiseField& noise = NoiseField::Shared();
    float inner = R - 22.0f, cell = 26.0f;
    c.FillCircle(C, R, [&](float x, float y) {
        float r = K::Distance(x, y);
        float n = noise.Sample(x * 0.8f, y * 0.8f + 120.0f);
        Color iron = Shade(Hex(0x4A4C52), 0.8f + 0.35f * n);
        if (r > inner) return Shade(iron, 1.15f);
        if (r > inner - 6.0f || r < 70.0f) return iron;
        // Raised diamond studs: rotated grid, lit on their upper-left faces.
        float u = (x + y) / 1.4142f / cell, v = (x - y) / 1.4142f / cell;
        float fu = Fract(u), fv = Fract(v);
        bool stud = fu > 0.18f && fu < 0.82f && fv > 0.18f && fv < 0.82f;
        if (!stud) return Shade(iron, 0.6f);
        // fu grows toward the lower right and fv toward the upper right. The bright test comes
        // first, so where a lit and a shaded edge meet, as at fu = 0.25, fv = 0.25, bright wins.
        float lit = (fu < 0.3f || fv > 0.7f) ? 1.35f : ((fu > 0.7f || fv < 0.3f) ? 0.75f : 1.05f);
        return Shade(iron, lit);
    });
    c.FillRing(C, inner - 1.5f, inner + 1.5f, Hex(0x1A1A1E, 0.8f));
    c.FillRing(C, 68.0f, 72.0f, Hex(0x1A1A1E, 0.7f));
    for (int i = 0; i < 3; ++i) c.FillRoundRect({C.x, C.y - 22.0f + float(i) * 22.0f}, 40.0f - float(i % 2) * 10.0f, 5.0f, 3.0f, 0.0f, Hex(0x6A6E76));
    for (float side : {-1.0f, 1.0f}) c.FillRoundRect({C.x + side * (inner - 34.0f), C.y}, 4.0f, 12.0f, 4.0f, 0.0f, Hex(0x0A0A0C));
    // Atop keeps the alpha already there, so a second full disc does not thicken the antialiased
    // rim.
    c.SetBlend(Blend::Atop);
    c.FillCircle(C, R, [&](float x, float y) {  // rust where water stands
        float n = noise.Sample(x * 0.4f + 200.0f, y * 0.4f);
        return Hex(0x8A4A22, std::clamp((n - 0.62f) * 3.0f, 0.0f, 0.6f));
    });
    c.SetBlend(Blend::Over);
    K::Finish(c, 0.1f, 0.3f);
}

void CraftSkins::BeachBall(Canvas& c) {
    const Color panels[] = {Hex(0xE8302A), Hex(0xF8F8F4), Hex(0x2A7AE0), Hex(0xF8D030), Hex(0xF8F8F4), Hex(0x2AB04A)};
    c.FillCircle(C, R, [&](float x, float y) {
        float r = K::Distance(x, y);
        float a = K::AngleDeg(x, y) + r * 0.12f;  // panels swirl a little toward the rim
        // Adding 360 before fmod wraps negative angles to a valid index: -30 becomes 330, panel 5.
        int panel = int(std::fmod(a + 360.0f, 360.0f) / 60.0f) % 6;
        return panels[panel];
    });
    c.FillCircle(C, 30.0f, Hex(0xF8F8F4));
    c.FillRing(C, 26.0f, 30.0f, Hex(0x000000, 0.15f));
    c.SetBlend(Blend::Atop);
    c.FillEllipse({C.x - 80.0f, C.y - 95.0f}, 70.0f, 40.0f, -35.0f,
                  Paint::Radial({C.x - 80.0f, C.y - 95.0f}, 70.0f, {{0.0f, Hex(0xFFFFFF, 0.7f)}, {1.0f, Hex(0xFFFFFF, 0.0f)}}));
    c.SetBlend(Blend::Over);
    K::Finish(c, 0.1f, 0.35f);
}

void CraftSkins::Dartboard(Canvas& c) {
    float board = R - 34.0f;
    c.FillCircle(C, R, Hex(0x141416));
    for (int i = 0; i < 20; ++i) {  // number markers on the black ring
        float a = 90.0f + float(i) * 18.0f;
        c.FillRoundRect(K::Polar(R - 17.0f, a), 2.5f, 6.0f, 1.5f, 90.0f - a, Hex(0xE8E8E8));
    }
    c.FillCircle(C, board, [&](float x, float y) {
        float r = K::Distance(x, y) / board;
        // Subtracting 81 centres sector 0 on the top, and 720 keeps the sum positive: 90 degrees
        // gives 9, sector 0, dark. As 20 is even, the colours also alternate where sector 19 meets
        // 0.
        float a = std::fmod(K::AngleDeg(x, y) - 81.0f + 720.0f, 360.0f);
        int sector = int(a / 18.0f);
        bool dark = sector % 2 == 0;
        bool scoring = (r > 0.94f) || (r > 0.57f && r < 0.63f);
        if (r < 0.04f) return Hex(0xD0201A);
        if (r < 0.09f) return Hex(0x1E8A3A);
        if (scoring) return dark ? Hex(0xD0201A) : Hex(0x1E8A3A);
        return dark ? Hex(0x1C1C1E) : Hex(0xF0E2B4);
    });
    Color wire = Hex(0xD8DCE0, 0.8f);
    // These fractions repeat the limits in the shader above, as the 81 degree start and 18 degree
    // step below repeat its sectors; change them together or the wires leave the colour edges.
    for (float r : {0.09f, 0.57f, 0.63f, 0.94f}) c.FillRing(C, board * r - 0.8f, board * r + 0.8f, wire);
    for (int i = 0; i < 20; ++i) {
        float a = 81.0f + float(i) * 18.0f;
        c.StrokeLine(K::Polar(board * 0.09f, a), K::Polar(board, a), 1.4f, wire);
    }
    K::Finish(c, 0.08f, 0.22f);
}

}  // namespace art
