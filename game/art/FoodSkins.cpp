/*
 * Paints round food skins, building each from its base outward in depth: rind or dough, then
 * filling, then toppings, then the Finish call. Noise sampled in the fill lambdas gives texture,
 * and a generator with a constant seed places the toppings where they are random. Blending is
 * switched to Atop where toppings could spill past an uneven edge, and set back to Over
 * afterwards.
 */
#include "game/art/FoodSkins.h"

#include <algorithm>
#include <cmath>

#include "game/art/NoiseField.h"
#include "game/art/SkinKit.h"

namespace art {

namespace {

using engine::Vec2;
using K = SkinKit;

constexpr float R = SkinKit::kRadiusPx;
constexpr Vec2 C = SkinKit::kCentre;

// Places n non-overlapping circles of radius lo..hi inside the given radius.
std::vector<std::pair<Vec2, float>> Scatter(ArtRandom& rng, int n, float lo, float hi, float within, float gap) {
    std::vector<std::pair<Vec2, float>> out;
    // Draws random circles and keeps those clear of the earlier ones. Tries stop at 40 per wanted
    // circle, so a crowded area returns fewer than n instead of looping forever. Distance is
    // limited to within - r to hold the whole circle inside, so hi must not exceed within.
    for (int tries = 0; tries < n * 40 && int(out.size()) < n; ++tries) {
        float r = rng.Range(lo, hi);
        Vec2 p = K::Polar(rng.Range(0.0f, within - r), rng.Range(0.0f, 360.0f));
        bool clear = true;
        for (const auto& [q, s] : out) clear = clear && (p - q).Length() > r + s + gap;
        if (clear) out.push_back({p, r});
    }
    return out;
}

// Flips the winding, which turns a contour into a hole when it is filled together with one wound
// the other way. It works on a copy, leaving the caller's contour alone.
Contour Reversed(Contour c) {
    std::reverse(c.begin(), c.end());
    return c;
}

}  // namespace

void FoodSkins::Cheese(Canvas& c) {
    const NoiseField& noise = NoiseField::Shared();
    ArtRandom rng(108);
    c.FillCircle(C, R, [&](float x, float y) {
        return Shade(Hex(0xF6CC50), 0.94f + 0.1f * noise.Sample(x * 0.8f, y * 0.8f + 5.0f));
    });
    // Holes end 30 px from the rim, clear of the rind that starts at 22. Of the 8 px gap, 4 go to
    // the two 2 px borders.
    for (const auto& [p, r] : Scatter(rng, 16, 9.0f, 30.0f, R - 30.0f, 8.0f)) {
        float ry = r * rng.Range(0.75f, 1.0f);
        c.FillEllipse(p, r + 2.0f, ry + 2.0f, 0.0f, Hex(0xE0A830));
        // Dark at the top and light at the bottom makes the ellipse look hollow instead of raised.
        c.FillEllipse(p, r, ry, 0.0f, Paint::Linear({p.x, p.y - ry}, {p.x, p.y + ry},
                                                      {{0.0f, Hex(0xA87418)}, {0.6f, Hex(0xD89A2A)}, {1.0f, Hex(0xF4C650)}}));
    }
    c.FillRing(C, R - 22.0f, R - 16.0f, Hex(0xE8B038));
    c.FillRing(C, R - 16.0f, R, Paint::Linear({0, C.y - R}, {0, C.y + R}, {{0.0f, Hex(0xE03A2A)}, {1.0f, Hex(0x8A140E)}}));
    c.FillRing(C, R - 10.0f, R - 7.0f, Hex(0xFFFFFF, 0.22f));
    K::Finish(c, 0.12f, 0.22f);
}

void FoodSkins::Cookie(Canvas& c) {
    const NoiseField& noise = NoiseField::Shared();
    ArtRandom rng(111);
    c.FillPolygon(K::Blob(C, R - 3.0f, 4.0f, 90, 7.0f), [&](float x, float y) {
        float r = K::Distance(x, y) / R;
        float n = noise.Sample(x * 0.6f + 8.0f, y * 0.6f);
        float spots = noise.Detail(x, y, 2.2f);
        // Browning starts around 0.7 of the radius, moved inward by noise. At r = 1 it is 0.75
        // with n = 0, and with n = 1 it is 1.1, clamped to 1.
        Color col = Mix(Hex(0xE0A458), Hex(0xA86428), std::clamp((r - 0.7f) * 2.5f + 0.35f * n, 0.0f, 1.0f));
        if (spots > 0.78f) col = Shade(col, 0.82f);
        return col;
    });
    // The cookie's edge is wavy, so Atop keeps cracks, chips and crumbs from painting beyond it.
    c.SetBlend(Blend::Atop);
    for (int i = 0; i < 6; ++i) {
        std::vector<Vec2> crack = K::CrackPath(rng, K::Polar(rng.Range(40.0f, 170.0f), rng.Range(0.0f, 360.0f)),
                                               rng.Range(0.0f, 360.0f), rng.Range(30.0f, 70.0f), 30.0f);
        c.FillPolygon(K::Taper(crack, 1.0f, 3.5f), Hex(0x7A4218, 0.6f));
    }
    for (const auto& [p, r] : Scatter(rng, 17, 10.0f, 22.0f, R - 20.0f, 10.0f)) {
        Contour chip = K::Blob(p, r, r * 0.3f, 14, p.x * 0.1f);
        c.FillPolygon(chip, Hex(0x3A1E10));
        c.FillPolygon(K::Blob({p.x - r * 0.15f, p.y - r * 0.15f}, r * 0.7f, r * 0.2f, 12, p.y * 0.1f), Hex(0x5A3220));
        c.FillCircle({p.x - r * 0.35f, p.y - r * 0.35f}, r * 0.2f, Hex(0xFFFFFF, 0.35f));
    }
    for (int i = 0; i < 70; ++i) {
        c.FillCircle(K::Polar(rng.Range(0.0f, R - 12.0f), rng.Range(0.0f, 360.0f)), rng.Range(1.0f, 2.2f), Hex(0xFFF0D0, 0.6f));
    }
    c.SetBlend(Blend::Over);
    K::Finish(c, 0.1f, 0.25f, 0.0f);
}

void FoodSkins::Pizza(Canvas& c) {
    const NoiseField& noise = NoiseField::Shared();
    ArtRandom rng(115);
    c.FillCircle(C, R, Paint::Radial(C, R, {{0.85f, Hex(0xE8B060)}, {0.93f, Hex(0xD89040)}, {1.0f, Hex(0xA05A20)}}));
    // A bubble can reach R - 6 + 7, one pixel past the crust, and Atop trims it there.
    c.SetBlend(Blend::Atop);
    for (int i = 0; i < 40; ++i) {  // baked bubbles in the crust
        Vec2 p = K::Polar(rng.Range(R - 24.0f, R - 6.0f), rng.Range(0.0f, 360.0f));
        float r = rng.Range(3.0f, 7.0f);
        c.FillCircle(p, r, Hex(0x8A4A18, 0.45f));
        c.FillCircle({p.x - 1.0f, p.y - 1.0f}, r * 0.6f, Hex(0xF4C880, 0.5f));
    }
    c.SetBlend(Blend::Over);
    float sauce = R - 28.0f;
    c.FillPolygon(K::Blob(C, sauce, 4.0f, 80, 3.0f), Hex(0xC4301C));
    c.FillPolygon(K::Blob(C, sauce - 8.0f, 7.0f, 80, 9.0f), [&](float x, float y) {
        float n = noise.Sample(x * 0.9f + 30.0f, y * 0.9f);
        Color col = Mix(Hex(0xF8E07A), Hex(0xF0C050), n);
        if (noise.Sample(x * 0.35f, y * 0.35f + 30.0f) > 0.78f) col = Hex(0xD8902E);
        return col;
    });
    for (const auto& [p, r] : Scatter(rng, 9, 24.0f, 30.0f, sauce - 14.0f, 6.0f)) {
        c.FillCircle({p.x + 2.0f, p.y + 3.0f}, r, Hex(0x6A1408, 0.35f));
        c.FillCircle(p, r, Paint::Radial({p.x - r * 0.3f, p.y - r * 0.3f}, r * 1.4f, {{0.0f, Hex(0xD84028)}, {1.0f, Hex(0x8A1A10)}}));
        for (int k = 0; k < 5; ++k) c.FillCircle(K::Polar(rng.Range(0.0f, r * 0.7f), rng.Range(0.0f, 360.0f), p), 2.2f, Hex(0x5A0C06, 0.6f));
    }
    for (int i = 0; i < 5; ++i) {  // basil
        Vec2 p = K::Polar(rng.Range(30.0f, sauce - 30.0f), rng.Range(0.0f, 360.0f));
        float rot = rng.Range(0.0f, 180.0f);
        c.FillEllipse(p, 16.0f, 8.0f, rot, Hex(0x2E7A2A));
        c.FillEllipse(p, 12.0f, 1.2f, rot, Hex(0x8AC878, 0.8f));
    }
    for (int i = 0; i < 6; ++i) {  // olives
        Vec2 p = K::Polar(rng.Range(30.0f, sauce - 20.0f), rng.Range(0.0f, 360.0f));
        c.FillRing(p, 4.0f, 9.0f, Hex(0x1A1A16));
    }
    for (int i = 0; i < 8; ++i) {  // slice cuts
        // Drawn after the toppings so the cuts pass through them; eight lines from the centre make
        // eight slices.
        c.StrokeLine(C, K::Polar(sauce - 2.0f, 22.5f + float(i) * 45.0f), 3.0f, Hex(0x6A3A10, 0.45f));
    }
    K::Finish(c, 0.1f, 0.22f);
}

void FoodSkins::Donut(Canvas& c) {
    ArtRandom rng(116);
    float hole = 46.0f;
    // Dough: a torus lit from above.
    c.FillCircle(C, R, Paint::Radial(C, R, {{0.0f, Hex(0x2A1408)}, {0.17f, Hex(0x6A3A18)}, {0.22f, Hex(0xB06A30)},
                                            {0.55f, Hex(0xE8A860)}, {0.9f, Hex(0xC07838)}, {1.0f, Hex(0x8A5020)}}));
    // Icing with a hole, drips at its edge.
    Contour outer = K::Blob(C, R * 0.8f, 16.0f, 96, 21.0f);
    // Must be wound against the outer contour: with the same winding the two would merge and the
    // icing would cover the dough's dark middle, which is painted rather than cut out.
    Contour inner = Reversed(K::Blob(C, hole + 18.0f, 6.0f, 48, 5.0f));
    // The drips reuse this paint, centred on the same point, so they blend into the icing without
    // a seam.
    Paint icing = Paint::Radial({C.x - 60.0f, C.y - 70.0f}, R * 1.2f, {{0.0f, Hex(0xFFA8D0)}, {0.6f, Hex(0xF070A8)}, {1.0f, Hex(0xC04880)}});
    c.FillPath({outer, inner}, icing);
    for (int i = 0; i < 10; ++i) {
        Vec2 p = outer[size_t(rng.Int(0, int(outer.size()) - 1))];
        c.FillCircle(p, rng.Range(8.0f, 14.0f), icing);
    }
    c.SetBlend(Blend::Atop);
    c.FillRing({C.x - 8.0f, C.y - 10.0f}, R * 0.45f, R * 0.55f, Hex(0xFFFFFF, 0.12f));
    const Color sprinkle[] = {Hex(0xFFFFFF), Hex(0xFFD83A), Hex(0x4AC8F0), Hex(0x7AE060), Hex(0xB070F0), Hex(0xFF6A3A)};
    for (int i = 0; i < 70; ++i) {
        // A sprinkle reaches 6 px along and 2.5 px across from its middle, so starting 10 px
        // outside the icing's nominal inner edge of hole + 18 keeps it off the hole.
        Vec2 p = K::Polar(rng.Range(hole + 28.0f, R * 0.78f - 8.0f), rng.Range(0.0f, 360.0f));
        // Polar about the origin gives a plain offset, and using it both ways makes a 12 px
        // sprinkle centred on p.
        Vec2 d = K::Polar(6.0f, rng.Range(0.0f, 360.0f), Vec2{0.0f, 0.0f});
        c.StrokeLine(p - d, p + d, 5.0f, sprinkle[rng.Int(0, 5)]);
    }
    c.SetBlend(Blend::Over);
    K::Finish(c, 0.1f, 0.22f);
}

void FoodSkins::Watermelon(Canvas& c) {
    const NoiseField& noise = NoiseField::Shared();
    ArtRandom rng(119);
    c.FillCircle(C, R, [&](float x, float y) {
        float a = K::AngleDeg(x, y);
        // Eighteen waves fit around the rind, 20 degrees apiece, and the noise bends them. The
        // count must stay whole, or a seam would show where the angle wraps. The 0.2 threshold
        // makes dark stripes slightly narrower than light ones.
        float stripe = std::sin(a * engine::kDegToRad * 18.0f + 3.0f * noise.Signed(x * 0.5f, y * 0.5f));
        return stripe > 0.2f ? Hex(0x1E5A1A) : Hex(0x3A8A2A);
    });
    c.FillCircle(C, R - 18.0f, Paint::Radial(C, R - 18.0f, {{0.9f, Hex(0xF4FCE0)}, {1.0f, Hex(0xB8E090)}}));
    float flesh = R - 32.0f;
    c.FillCircle(C, flesh, [&](float x, float y) {
        float r = K::Distance(x, y) / flesh;
        float n = noise.Sample(x * 1.4f + 3.0f, y * 1.4f);
        return Shade(Mix(Hex(0xF0283C), Hex(0xFF6A70), SmoothStep(0.7f, 1.0f, r)), 0.92f + 0.12f * n);
    });
    for (int ring = 0; ring < 2; ++ring) {
        int count = ring == 0 ? 14 : 8;
        float rr = flesh * (ring == 0 ? 0.62f : 0.36f);
        for (int i = 0; i < count; ++i) {
            // Even spacing plus a small jitter; the inner ring is turned by 11 degrees so its
            // seeds do not line up with the outer ones.
            float a = float(i) * 360.0f / float(count) + float(ring) * 11.0f + rng.Range(-5.0f, 5.0f);
            Vec2 p = K::Polar(rr + rng.Range(-8.0f, 8.0f), a);
            c.FillEllipse(p, 5.5f, 10.0f, 90.0f - a, Hex(0x1A1010));
            c.FillEllipse({p.x - 1.5f, p.y - 2.0f}, 1.5f, 3.0f, 90.0f - a, Hex(0xFFFFFF, 0.45f));
        }
    }
    K::Finish(c, 0.12f, 0.22f);
}

void FoodSkins::OrangeSlice(Canvas& c) {
    const NoiseField& noise = NoiseField::Shared();
    c.FillCircle(C, R, [&](float x, float y) {
        float dimple = noise.Detail(x, y, 2.5f);
        return Shade(Hex(0xF28A12), 0.88f + 0.2f * dimple);
    });
    c.FillCircle(C, R - 14.0f, Hex(0xFFF2D8));
    constexpr int kSegments = 11;
    float outer = R - 26.0f, core = 18.0f, membrane = 3.0f;
    for (int i = 0; i < kSegments; ++i) {
        float a0 = float(i) * 360.0f / float(kSegments), a1 = a0 + 360.0f / float(kSegments);
        Contour seg;
        for (int k = 0; k <= 12; ++k) {
            float a = a0 + (a1 - a0) * float(k) / 12.0f;
            // The angle that 3 px spans at half the outer radius, in degrees because Polar takes
            // degrees. Half of it comes off either side of the segment.
            float trim = membrane / (outer * 0.5f) * engine::kRadToDeg;  // keeps the membrane even
            // Clamping moves just the points near the ends and leaves the rest of the arc evenly
            // spaced.
            seg.push_back(K::Polar(outer, std::clamp(a, a0 + trim * 0.5f, a1 - trim * 0.5f)));
        }
        float mid = 0.5f * (a0 + a1);
        seg.push_back(K::Polar(core + 6.0f, mid - 4.0f));
        seg.push_back(K::Polar(core + 6.0f, mid + 4.0f));
        // The arc ends at its larger angle, so the point at mid + 4 has to come next, then mid -
        // 4. In the order they were pushed, the two sides of the segment would cross.
        std::reverse(seg.end() - 2, seg.end());
        c.FillPolygon(seg, [&](float x, float y) {
            float r = K::Distance(x, y);
            float a = K::AngleDeg(x, y);
            // Angle is scaled far more than radius, 4 per degree against 0.25 per pixel, which
            // draws the noise out lengthwise.
            float cells = noise.Sample(a * 4.0f, r * 0.25f);  // juice sacs run outward
            Color col = Mix(Hex(0xFF9A18), Hex(0xFFC040), cells);
            return Shade(col, 0.9f + 0.15f * (r / outer));
        });
    }
    c.FillCircle(C, core, Hex(0xFFF6E4));
    K::Finish(c, 0.14f, 0.2f);
}

}  // namespace art
