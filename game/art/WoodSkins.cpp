/*
 * Paints the wooden target skins onto a canvas in layers: a base of rings or planks, then marks,
 * then a rim, with K::Finish last. Marks mostly go on with Blend::Atop, which keeps them to pixels
 * already painted, and the blend is set back to Over before the rim or raised parts. A painter may
 * run several times for one picture, once per band, so its result must depend on nothing but
 * position and fixed seeds; otherwise cracks and dashes would break at the band edges.
 */
#include "game/art/WoodSkins.h"

#include <cmath>

#include "game/art/NoiseField.h"
#include "game/art/SkinKit.h"

namespace art {

namespace {

using engine::Vec2;
using K = SkinKit;

constexpr float R = SkinKit::kRadiusPx;
constexpr Vec2 C = SkinKit::kCentre;

// Paint that has worn off in patches: the noise decides where the wood shows through.
auto Worn(Color col, float wear, float scale = 0.9f) {
    // Returns a paint function that captures its settings by value and so can outlive this call.
    // With wear 0.2 the paint is absent where the noise is below 0.2 and at full strength from
    // 0.3. The noise position doesn't depend on the colour, so paints with equal wear and scale
    // wear off in matching patches.
    return [col, wear, scale](float x, float y) {
        float n = NoiseField::Shared().Sample(x * scale + 91.0f, y * scale + 17.0f);
        return WithAlpha(col, col.a * SmoothStep(wear, wear + 0.1f, n));
    };
}

// Vertical planks filling the disc, each with its own tone and streaky grain.
void Planks(Canvas& c, int count, const Color* tones, int toneCount, float seed) {
    const NoiseField& noise = NoiseField::Shared();
    float width = 2.0f * R / float(count);
    c.FillCircle(C, R, [&](float x, float y) {
        // Position counted in plank widths from the disc's left edge: the whole part is the plank,
        // the fraction is the place across it.
        float local = (x - (C.x - R)) / width;
        int index = int(std::floor(local));
        float f = local - float(index);
        Color tone = tones[(index * 5 + 3) % toneCount];
        // Noise sampled finely in x and very slowly in y gives long vertical streaks. The offset
        // of 37 per plank makes the grain break at the joints, as it does between separate boards.
        float grain = noise.Sample(x * 1.3f + float(index) * 37.0f + seed, y * 0.07f);
        float fine = noise.Sample(x * 3.0f + float(index) * 11.0f, y * 0.5f + seed);
        Color col = Shade(tone, 0.8f + 0.32f * grain + 0.08f * fine);
        float edge = std::min(f, 1.0f - f) * width;  // distance to the plank's sides in px
        // The seam darkens to 0.35 at the plank's side and rises to 0.35 + 0.3 * 2.2 = 1.01 at 2.2
        // px, so it meets the plain colour without a visible step.
        if (edge < 2.2f) col = Shade(col, 0.35f + 0.3f * edge);
        return col;
    });
}

// Painted from the bottom up: offset shadow, cap, then spots. The spot positions are fractions of
// the cap's radius, so they stay on the cap at any size.
void Toadstool(Canvas& c, Vec2 p, float r) {
    c.FillCircle({p.x + 2.0f, p.y + 3.0f}, r, Hex(0x000000, 0.35f));
    c.FillCircle(p, r, Paint::Radial({p.x - r * 0.3f, p.y - r * 0.3f}, r * 1.4f, {{0.0f, Hex(0xF04A36)}, {1.0f, Hex(0x8A120C)}}));
    const float spots[][2] = {{-0.4f, -0.3f}, {0.35f, -0.4f}, {0.1f, 0.3f}, {-0.45f, 0.35f}, {0.5f, 0.2f}};
    for (const auto& s : spots) c.FillCircle({p.x + s[0] * r, p.y + s[1] * r}, r * 0.16f, Hex(0xF8F0E0));
}

}  // namespace

void WoodSkins::Oak(Canvas& c) {
    // The fixed seed gives the same cracks on every run, which painting in bands relies on.
    ArtRandom rng(100);
    Vec2 pith{C.x + 7.0f, C.y - 5.0f};
    K::WoodRings(c, R, pith, Hex(0xE4B87C), Hex(0xA46C38), 11.0f, 4.0f, 3.0f);
    // From here the marks touch only what the rings have already covered, so nothing spills past
    // the disc.
    c.SetBlend(Blend::Atop);
    c.FillRing(C, R - 28.0f, R - 16.0f, Hex(0xF0CC96, 0.45f));
    K::Cracks(c, rng, 3, 16.0f, R - 12.0f, Hex(0x4A2A14, 0.85f), Hex(0xF6D8A8, 0.35f), 6.0f);
    c.FillCircle(pith, 4.0f, Hex(0x5A3418, 0.8f));
    c.SetBlend(Blend::Over);
    // The bark comes after the cracks and covers the outer 16 px of the disc.
    K::Bark(c, R - 16.0f, R, Hex(0x7E5432), 7.0f);
    K::Finish(c);
}

void WoodSkins::Walnut(Canvas& c) {
    ArtRandom rng(101);
    Vec2 pith{C.x - 18.0f, C.y + 12.0f};
    K::WoodRings(c, R, pith, Hex(0xA4663C), Hex(0x5C3018), 15.0f, 6.0f, 41.0f);
    c.SetBlend(Blend::Atop);
    K::Cracks(c, rng, 2, 20.0f, R - 16.0f, Hex(0x2A140A, 0.9f), Hex(0xC88A5A, 0.3f), 6.0f);
    // A knot: a small dark eye with its own rings.
    Vec2 knot{C.x + 110.0f, C.y - 70.0f};
    // The wider, lighter ellipse goes first so that the darker one on top reads as the knot's
    // centre.
    c.FillEllipse(knot, 22.0f, 14.0f, -30.0f, Hex(0x3A1C0C, 0.75f));
    c.FillEllipse(knot, 13.0f, 8.0f, -30.0f, Hex(0x22100A, 0.8f));
    for (float r : {28.0f, 34.0f}) {
        std::vector<Vec2> ring;
        // The cosine makes about two full turns over the 24 steps, since 24 * 0.52 is close to 4
        // pi, so the ring bulges on two opposite sides. The 28 px ring swings between 21 and 35
        // px.
        for (int i = 0; i <= 24; ++i) ring.push_back(K::Polar(r * (1.0f + 0.25f * std::cos(float(i) * 0.52f)), float(i) * 15.0f, knot));
        c.StrokePolyline(ring, 1.6f, true, Hex(0x3A1C0C, 0.35f));
    }
    c.SetBlend(Blend::Over);
    K::Bark(c, R - 20.0f, R, Hex(0x5E544A), 19.0f);
    K::Finish(c);
}

void WoodSkins::Birch(Canvas& c) {
    ArtRandom rng(102);
    K::WoodRings(c, R, {C.x + 4.0f, C.y + 6.0f}, Hex(0xF4E0B4), Hex(0xC49A60), 8.0f, 3.0f, 77.0f);
    const NoiseField& noise = NoiseField::Shared();
    // Inner edge of the bark, shared by the bark ring, its dark seam and the dashes; change it
    // here and the three stay together.
    float inner = R - 20.0f;
    c.FillRing(C, inner, R, [&](float x, float y) {
        float n = noise.Sample(x * 0.8f, y * 0.8f + 40.0f);
        return Shade(Hex(0xF2EEE4), 0.88f + 0.12f * n);
    });
    c.FillRing(C, inner - 1.0f, inner + 1.5f, Hex(0x6A5A40, 0.6f));
    c.SetBlend(Blend::Atop);
    // Lenticels: the short dark dashes that make birch bark unmistakable.
    for (int i = 0; i < 46; ++i) {
        // The radius limits leave room for half the widest stroke, 2 px, so dashes stay within the
        // bark. Draws come from the generator in a fixed order, and an extra one would move every
        // later dash.
        float a = rng.Range(0.0f, 360.0f), r = rng.Range(inner + 4.0f, R - 3.0f), span = rng.Range(4.0f, 14.0f);
        std::vector<Vec2> arc;
        // Seven points along the arc bend the dash with the rim instead of cutting straight
        // across.
        for (int k = 0; k <= 6; ++k) arc.push_back(K::Polar(r, a + span * float(k) / 6.0f));
        c.StrokePolyline(arc, rng.Range(1.8f, 4.0f), false, Hex(0x2A2622, 0.85f));
    }
    c.SetBlend(Blend::Over);
    K::Finish(c);
}

void WoodSkins::Barrel(Canvas& c) {
    const Color tones[] = {Hex(0xD4A462), Hex(0xC29250), Hex(0xDEB070), Hex(0xBA8648), Hex(0xCC9C5C)};
    Planks(c, 7, tones, 5, 5.0f);
    c.SetBlend(Blend::Atop);
    c.FillRing(C, R - 34.0f, R - 26.0f, Hex(0x3A2210, 0.55f));  // the chime groove
    // The bung: a round wooden plug with a dark seam.
    Vec2 bung{C.x + 92.0f, C.y + 48.0f};
    // The dark disc is 4 px wider than the plug painted over it, and that margin is the seam.
    c.FillCircle(bung, 24.0f, Hex(0x2A1608, 0.85f));
    c.FillCircle(bung, 20.0f, Paint::Radial({bung.x - 6.0f, bung.y - 6.0f}, 26.0f, {{0.0f, Hex(0xC89A60)}, {1.0f, Hex(0x7A5028)}}));
    // The cooper's brand burnt into the lid: a star in a ring.
    Vec2 brand{C.x - 60.0f, C.y - 50.0f};
    c.FillRing(brand, 30.0f, 36.0f, Hex(0x3A1E0C, 0.65f));
    c.FillPolygon(K::Star(brand, 5, 24.0f, 10.0f, 90.0f), Hex(0x3A1E0C, 0.65f));
    c.SetBlend(Blend::Over);
    // The band starts at R - 26, where the groove ends, and the rivets at R - 13 sit on its
    // middle.
    K::MetalBand(c, R - 26.0f, R, Hex(0x50555C));
    K::Rivets(c, R - 13.0f, 16, 4.5f, Hex(0x767B82));
    K::Finish(c);
}

void WoodSkins::VikingShield(Canvas& c) {
    const Color tones[] = {Hex(0x9C7048), Hex(0x8A6040), Hex(0xA87A50)};
    Planks(c, 6, tones, 3, 11.0f);
    c.SetBlend(Blend::Atop);
    // Both paints use the same wear, so bare patches run on across the border between red and
    // cream.
    auto red = Worn(Hex(0xB4261E, 0.92f), 0.2f), cream = Worn(Hex(0xEADCB4, 0.92f), 0.2f);
    c.FillCircle(C, R, [&](float x, float y) {
        // Sectors of 45 degrees alternate in colour: 100 degrees falls in sector 2, which is red,
        // and 140 in sector 3, which is cream.
        int sector = int(K::AngleDeg(x, y) / 45.0f);
        return sector % 2 == 0 ? red(x, y) : cream(x, y);
    });
    c.SetBlend(Blend::Over);
    // Iron boss in the middle.
    c.FillCircle({C.x + 3.0f, C.y + 5.0f}, 66.0f, Hex(0x000000, 0.4f));
    // The dark disc shows as a 6 px rim around the shaded dome painted over it.
    c.FillCircle(C, 64.0f, Hex(0x2C2E32));
    c.FillCircle(C, 58.0f, Paint::Radial({C.x - 20.0f, C.y - 22.0f}, 80.0f, {{0.0f, Hex(0xD8DDE2)}, {0.35f, Hex(0x8A9098)}, {1.0f, Hex(0x2E3236)}}));
    K::Rivets(c, 72.0f, 8, 4.0f, Hex(0x80868C), 22.5f);
    K::MetalBand(c, R - 18.0f, R, Hex(0x5A5E64));
    K::Rivets(c, R - 9.0f, 20, 3.5f, Hex(0x8A9096), 9.0f);
    K::Finish(c);
}

void WoodSkins::TribalMask(Canvas& c) {
    K::WoodRings(c, R, {C.x, C.y + 30.0f}, Hex(0x6E4024), Hex(0x4A2814), 14.0f, 5.0f, 133.0f);
    c.SetBlend(Blend::Atop);
    auto white = Worn(Hex(0xF2ECDC), 0.16f), red = Worn(Hex(0xC8321E), 0.16f), yellow = Worn(Hex(0xF0C030), 0.16f);
    // The lower wear limit leaves less bare wood in the black than in the other colours.
    auto black = Worn(Hex(0x141010), 0.1f);
    // Forehead zigzag.
    Contour zig;
    // Nine points 30 px apart alternate between 120 and 154 px above the centre; the two points
    // after the loop close the shape along a flat lower edge.
    for (int i = 0; i <= 8; ++i) zig.push_back({C.x - 120.0f + float(i) * 30.0f, C.y - 120.0f + (i % 2 == 0 ? 0.0f : -34.0f)});
    zig.push_back({C.x + 120.0f, C.y - 100.0f});
    zig.push_back({C.x - 120.0f, C.y - 100.0f});
    c.FillPolygon(zig, white);
    // Eyes: red rims, white almonds, black pupils.
    for (float side : {-1.0f, 1.0f}) {
        Vec2 e{C.x + side * 74.0f, C.y - 38.0f};
        // Builds an outline around the current eye, so the red rim and the white share one centre.
        auto almond = [&](float rx, float ry) {
            Contour a;
            for (int i = 0; i < 32; ++i) {
                float t = float(i) / 32.0f * 6.2831853f;
                // Multiplying the sine by its own size keeps its sign but flattens the curve near
                // the corners: at 45 degrees the height is 0.5 of ry, where an ellipse has 0.71.
                // That gives the pointed ends.
                a.push_back({e.x + rx * std::cos(t), e.y - ry * std::sin(t) * std::fabs(std::sin(t))});
            }
            return a;
        };
        c.FillPolygon(almond(62.0f, 40.0f), red);
        c.FillPolygon(almond(46.0f, 26.0f), white);
        // The shift is against the side's sign, so both pupils move 6 px towards the nose.
        c.FillCircle({e.x + side * -6.0f, e.y}, 12.0f, black);
    }
    // Nose and mouth with teeth.
    c.FillPolygon({{C.x, C.y - 24.0f}, {C.x + 18.0f, C.y + 40.0f}, {C.x, C.y + 52.0f}, {C.x - 18.0f, C.y + 40.0f}}, red);
    c.FillRoundRect({C.x, C.y + 110.0f}, 100.0f, 30.0f, 22.0f, 0.0f, black);
    for (int i = 0; i < 7; ++i) {
        float x = C.x - 84.0f + float(i) * 28.0f;
        c.FillPolygon({{x - 11.0f, C.y + 84.0f}, {x + 11.0f, C.y + 84.0f}, {x, C.y + 108.0f}}, white);
        // Lower teeth sit 14 px to the right, half the spacing, so they point between the upper
        // ones; the tips at 108 and 114 leave 6 px of dark between the rows.
        c.FillPolygon({{x + 3.0f, C.y + 136.0f}, {x + 25.0f, C.y + 136.0f}, {x + 14.0f, C.y + 114.0f}}, white);
    }
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 3; ++i) {
            float y = C.y + 20.0f + float(i) * 18.0f;
            c.StrokeLine({C.x + side * 120.0f, y}, {C.x + side * 170.0f, y - 8.0f}, 8.0f, yellow);
        }
    }
    // Dotted border.
    for (int i = 0; i < 36; ++i) c.FillCircle(K::Polar(R - 22.0f, float(i) * 10.0f), 6.0f, i % 2 == 0 ? white : red);
    c.SetBlend(Blend::Over);
    K::Finish(c);
}

void WoodSkins::MossyStump(Canvas& c) {
    ArtRandom rng(138);
    K::WoodRings(c, R, {C.x - 10.0f, C.y - 14.0f}, Hex(0xA08A6C), Hex(0x6A5640), 12.0f, 7.0f, 201.0f);
    c.SetBlend(Blend::Atop);
    K::Cracks(c, rng, 5, 10.0f, R - 14.0f, Hex(0x2A2016, 0.9f), Hex(0xC8B490, 0.3f), 8.0f);
    c.SetBlend(Blend::Over);
    K::Bark(c, R - 18.0f, R, Hex(0x40342A), 57.0f);
    const NoiseField& noise = NoiseField::Shared();
    c.SetBlend(Blend::Atop);
    // Painted after the bark and over the full disc, so moss can grow across the rim as well.
    c.FillCircle(C, R, [&](float x, float y) {
        float r = K::Distance(x, y) / R;
        float n = noise.Sample(x * 0.45f + 300.0f, y * 0.45f);
        // Distance from the centre lowers the noise needed for moss to begin: it must pass 0.5 at
        // r = 0.72 but only about 0.19 at the rim. At the centre it would have to pass 1.29, which
        // keeps the middle clear.
        float amount = SmoothStep(0.5f, 0.58f, n + (r - 0.72f) * 1.1f);
        float fine = noise.Sample(x * 2.5f, y * 2.5f + 300.0f);
        return WithAlpha(Mix(Hex(0x3E6A22), Hex(0x8AB840), fine), amount * 0.95f);
    });
    c.SetBlend(Blend::Over);
    // The toadstools come after the moss so that it doesn't cover them.
    Toadstool(c, K::Polar(R - 44.0f, 212.0f), 17.0f);
    Toadstool(c, K::Polar(R - 70.0f, 224.0f), 11.0f);
    Toadstool(c, K::Polar(R - 40.0f, 338.0f), 14.0f);
    K::Finish(c);
}

}  // namespace art
