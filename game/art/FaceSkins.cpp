/*
 * Paints round faces and carvings in layers, from the backing disc to the small highlights, ending
 * with the Finish call. Shapes are given as pixel offsets from the centre, with y pointing down,
 * and paired features come from a loop over side = -1 and 1 that mirrors x. Random details draw
 * from a generator with a constant seed per skin, so an extra draw changes the ones after it.
 */
#include "game/art/FaceSkins.h"

#include <cmath>

#include "game/art/NoiseField.h"
#include "game/art/SkinKit.h"

namespace art {

namespace {

using engine::Vec2;
using K = SkinKit;

constexpr float R = SkinKit::kRadiusPx;
constexpr Vec2 C = SkinKit::kCentre;

Paint BonePaint(Vec2 lightFrom, float radius) {
    return Paint::Radial(lightFrom, radius, {{0.0f, Hex(0xFBF5E6)}, {0.6f, Hex(0xE4D8BC)}, {1.0f, Hex(0xB8A888)}});
}

// Carved openings: a dark cut edge, then the candle-lit inside.
void Carve(Canvas& c, const Contour& shape) {
    // The dark copy goes 4 px right and 5 px down and is painted first, so only a sliver shows
    // along the lower right, like the thickness of the shell. The glow is centred on the mean of
    // the corners, so shape must not be empty.
    Contour edge = shape;
    for (Vec2& p : edge) p = p + Vec2{4.0f, 5.0f};
    c.FillPolygon(edge, Hex(0x6A2A04));
    Vec2 centre{};
    for (Vec2 p : shape) centre = centre + p;
    centre = centre * (1.0f / float(shape.size()));
    c.FillPolygon(shape, Paint::Radial(centre, 60.0f, {{0.0f, Hex(0xFFF6B0)}, {0.6f, Hex(0xFFC830)}, {1.0f, Hex(0xF08A10)}}));
}

}  // namespace

void FaceSkins::Skull(Canvas& c) {
    ArtRandom rng(125);
    c.FillCircle(C, R, Paint::Radial(C, R, {{0.0f, Hex(0x6A1818)}, {1.0f, Hex(0x2A0808)}}));
    // Crossbones behind the skull.
    for (float side : {-1.0f, 1.0f}) {
        Vec2 a{C.x - 150.0f, C.y + side * 150.0f - 10.0f}, b{C.x + 150.0f, C.y - side * 150.0f - 10.0f};
        // The 30 px dark line under the 26 px bone leaves a 2 px outline on both sides.
        c.StrokeLine(a, b, 30.0f, Hex(0x000000, 0.35f));
        c.StrokeLine(a, b, 26.0f, Hex(0xE4D8BC));
        for (Vec2 end : {a, b}) {
            // d is the unit vector along the bone and n its perpendicular. The knobs sit 14 px to
            // either side with radius 19, so they overlap and close the bone's end.
            Vec2 d = (b - a) * (1.0f / (b - a).Length());
            Vec2 n{-d.y, d.x};
            c.FillCircle(end + n * 14.0f, 19.0f, BonePaint(end + n * 10.0f - Vec2{6, 6}, 30.0f));
            c.FillCircle(end - n * 14.0f, 19.0f, BonePaint(end - n * 18.0f - Vec2{6, 6}, 30.0f));
        }
    }
    Vec2 head{C.x, C.y - 34.0f};
    c.FillEllipse({head.x + 5.0f, head.y + 8.0f}, 122.0f, 116.0f, 0.0f, Hex(0x000000, 0.35f));
    c.FillRoundRect({C.x, C.y + 72.0f}, 74.0f, 52.0f, 30.0f, 0.0f, BonePaint({C.x - 30.0f, C.y + 40.0f}, 130.0f));
    c.FillEllipse(head, 118.0f, 112.0f, 0.0f, BonePaint({head.x - 40.0f, head.y - 50.0f}, 190.0f));
    for (float side : {-1.0f, 1.0f}) {
        Contour socket = K::Blob({C.x + side * 48.0f, C.y - 22.0f}, 34.0f, 6.0f, 28, 3.0f + side);
        c.FillPolygon(socket, Hex(0x140808));
        c.FillCircle({C.x + side * 48.0f, C.y - 20.0f}, 7.0f, Hex(0xE83A2A, 0.9f));  // a spark in the dark
    }
    c.FillPolygon({{C.x, C.y + 22.0f}, {C.x + 16.0f, C.y + 56.0f}, {C.x, C.y + 62.0f}, {C.x - 16.0f, C.y + 56.0f}}, Hex(0x140808));
    for (int i = 0; i < 6; ++i) {
        float x = C.x - 50.0f + float(i) * 20.0f;
        c.FillRoundRect({x, C.y + 100.0f}, 8.0f, 15.0f, 4.0f, 0.0f, Hex(0xF8F2E2));
        c.StrokeLine({x + 10.0f, C.y + 86.0f}, {x + 10.0f, C.y + 116.0f}, 2.5f, Hex(0x3A2A1A, 0.8f));
    }
    c.SetBlend(Blend::Atop);
    std::vector<Vec2> crack = K::CrackPath(rng, {C.x + 30.0f, C.y - 140.0f}, -70.0f, 60.0f, 30.0f);
    c.FillPolygon(K::Taper(crack, 4.0f, 0.5f), Hex(0x5A4A30, 0.7f));
    c.SetBlend(Blend::Over);
    K::MetalBand(c, R - 16.0f, R, Hex(0x6A6258));
    K::Rivets(c, R - 8.0f, 18, 3.2f, Hex(0x9A9288));
    K::Finish(c, 0.1f, 0.3f);
}

void FaceSkins::Eye(Canvas& c) {
    const NoiseField& noise = NoiseField::Shared();
    ArtRandom rng(127);
    c.FillCircle(C, R, Paint::Radial(C, R, {{0.86f, Hex(0xE8A28A)}, {1.0f, Hex(0xA85A4A)}}));
    float white = R - 26.0f;
    c.FillCircle(C, white, Paint::Radial({C.x - 30.0f, C.y - 30.0f}, white * 1.2f, {{0.0f, Hex(0xFFFFFF)}, {0.7f, Hex(0xF8ECE4)}, {1.0f, Hex(0xE0B8B0)}}));
    for (int i = 0; i < 16; ++i) {
        float a = rng.Range(0.0f, 360.0f);
        // Starts at the edge of the white and heads for the centre, a + 180; the iris is painted
        // later and covers tips that reach it.
        std::vector<Vec2> vein = K::CrackPath(rng, K::Polar(white - 2.0f, a), a + 180.0f, rng.Range(50.0f, 110.0f), 35.0f);
        c.FillPolygon(K::Taper(vein, 3.0f, 0.4f), Hex(0xD03030, 0.55f));
    }
    float iris = 104.0f;
    c.FillCircle(C, iris, [&](float x, float y) {
        float r = K::Distance(x, y) / iris;
        float streak = noise.Sample(K::AngleDeg(x, y) * 6.4f, r * 8.0f);
        Color col = Mix(Hex(0x1E7A4A), Hex(0x8AE0A0), streak * (1.0f - r * 0.5f));
        // Darkens only the outer fifth, for a rim around the iris: at r = 0.9 the step is 0.5 and
        // the factor 0.775.
        return Shade(col, 1.0f - 0.45f * SmoothStep(0.8f, 1.0f, r));
    });
    c.FillCircle(C, 46.0f, Hex(0x060606));
    c.FillCircle({C.x - 38.0f, C.y - 42.0f}, 20.0f, Hex(0xFFFFFF, 0.92f));
    c.FillCircle({C.x + 30.0f, C.y + 34.0f}, 8.0f, Hex(0xFFFFFF, 0.7f));
    K::Finish(c, 0.08f, 0.25f);
}

void FaceSkins::Pumpkin(Canvas& c) {
    c.FillCircle(C, R, [&](float x, float y) {
        // The clamp keeps asin within its domain; a pixel slightly past the rim would otherwise
        // give NaN.
        float u = std::clamp((x - C.x) / R, -0.999f, 0.999f);
        float phi = std::asin(u);                        // position around the body
        // Grooves lie 45 degrees apart around the body, which crowds them toward the sides: they
        // fall at about u = -0.05, 0.67 and 0.999. The square root below keeps them narrow,
        // lifting a rib of 0.25 to 0.5.
        float rib = std::fabs(std::sin(phi * 4.0f + 0.2f));  // 0 in the grooves
        float lit = 1.05f - 0.25f * u - 0.15f * (y - C.y) / R;
        return Shade(Mix(Hex(0xA8500A), Hex(0xF4901C), std::sqrt(rib)), lit);
    });
    // Carved face.
    for (float side : {-1.0f, 1.0f}) {
        Carve(c, {{C.x + side * 30.0f, C.y - 20.0f}, {C.x + side * 112.0f, C.y - 30.0f}, {C.x + side * 66.0f, C.y - 100.0f}});
    }
    Carve(c, {{C.x, C.y - 4.0f}, {C.x + 20.0f, C.y + 30.0f}, {C.x - 20.0f, C.y + 30.0f}});
    Contour mouth;
    int teeth = 7;
    for (int i = 0; i <= teeth * 2; ++i) {  // upper lip with teeth hanging down
        float t = float(i) / float(teeth * 2);
        float x = C.x - 140.0f + 280.0f * t;
        // With the 40 taken off again below, the lip lies 10 px under the centre at the corners
        // and 50 px in the middle, and odd points hang 22 px lower as seven teeth. The lower lip
        // then runs right to left, from 60 px at the corners to 150, closing the outline.
        float y = C.y + 50.0f + 40.0f * std::pow(2.0f * t - 1.0f, 2.0f) * -1.0f + 40.0f + (i % 2 == 1 ? 22.0f : 0.0f);
        mouth.push_back({x, y - 40.0f});
    }
    for (int i = 20; i >= 0; --i) {  // lower lip curve
        float t = float(i) / 20.0f;
        mouth.push_back({C.x - 140.0f + 280.0f * t, C.y + 60.0f + 90.0f * (1.0f - std::pow(2.0f * t - 1.0f, 2.0f))});
    }
    Carve(c, mouth);
    // The stem at the top.
    c.FillRoundRect({C.x + 6.0f, C.y - R + 22.0f}, 14.0f, 20.0f, 6.0f, 10.0f, Hex(0x5A6A2A));
    K::Finish(c, 0.1f, 0.3f);
}

void FaceSkins::RuneStone(Canvas& c) {
    const NoiseField& noise = NoiseField::Shared();
    ArtRandom rng(133);
    c.FillCircle(C, R, [&](float x, float y) {
        float n = noise.Sample(x * 0.6f + 90.0f, y * 0.6f);
        float fine = noise.Detail(x, y, 3.0f);
        return Shade(Mix(Hex(0x2E343C), Hex(0x4E5662), n), 0.85f + 0.25f * fine);
    });
    c.FillRing(C, R - 20.0f, R, Paint::Linear({C.x - R, C.y - R}, {C.x + R, C.y + R}, {{0.0f, Hex(0x6A727E)}, {1.0f, Hex(0x262A30)}}));
    Color glow = Hex(0x5AE8FF, 0.25f), core = Hex(0xC8FAFF);
    auto glowStroke = [&](const std::vector<Vec2>& s, float w) {
        c.StrokePolyline(s, w * 3.5f, false, glow);
        c.StrokePolyline(s, w, false, core);
    };
    for (float r : {R * 0.56f, R * 0.88f}) {
        std::vector<Vec2> circle;
        for (int i = 0; i < 72; ++i) circle.push_back(K::Polar(r, float(i) * 5.0f));
        // The stroke is drawn as open, so the first point is repeated to close the circle.
        circle.push_back(circle.front());
        glowStroke(circle, 3.0f);
    }
    // Twelve runes between the circles, each a few straight strokes on a 3 x 4 lattice.
    for (int i = 0; i < 12; ++i) {
        float a = 90.0f - float(i) * 30.0f;
        Vec2 centre = K::Polar(R * 0.72f, a);
        // Turns a rune so that its top, row 0, points away from the centre. For i = 3, a is 0 and
        // rot is 90 degrees, so the local point (0, -18) lands 18 px to the right, which is
        // outward there.
        float rot = (90.0f - a) * engine::kDegToRad;
        auto lattice = [&](int gx, int gy) {
            Vec2 local{(float(gx) - 1.0f) * 11.0f, (float(gy) - 1.5f) * 12.0f};
            return Vec2{centre.x + local.x * std::cos(rot) - local.y * std::sin(rot),
                        centre.y + local.x * std::sin(rot) + local.y * std::cos(rot)};
        };
        glowStroke({lattice(1, 0), lattice(1, 3)}, 3.5f);  // every rune has a stave
        int strokes = rng.Int(2, 3);
        for (int k = 0; k < strokes; ++k) {
            // Side strokes leave the stave and rise or fall by one row at most; the clamp keeps
            // the end on the lattice.
            int y0 = rng.Int(0, 3), y1 = std::clamp(y0 + rng.Int(-1, 1), 0, 3);
            glowStroke({lattice(1, y0), lattice(rng.Chance(0.5f) ? 0 : 2, y1)}, 3.5f);
        }
    }
    // The sign in the middle: a spiral winding out from the heart of the stone.
    std::vector<Vec2> spiral;
    for (int i = 0; i <= 90; ++i) {
        // 900 degrees make two and a half turns while the radius grows from 14 to 76 px, with a
        // point at each 10 degrees.
        float t = float(i) / 90.0f;
        spiral.push_back(K::Polar(14.0f + 62.0f * t, 90.0f + t * 900.0f));
    }
    glowStroke(spiral, 4.0f);
    c.FillCircle(C, 12.0f, core);
    K::Finish(c, 0.1f, 0.3f);
}

}  // namespace art
