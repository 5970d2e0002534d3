/*
 * Paints five round boss skins in code, straight onto the caller's canvas. Each method lays a
 * noise-tinted base over the disc of radius R about C, builds its details over that from back to
 * front, and hands the result to K::Finish. The canvas blend mode is shared state: details are
 * drawn in Atop or Add, and the mode goes back to Over before Finish. The first fill uses whatever
 * mode the caller left. Each method seeds its own random source with a fixed number, so adding,
 * dropping or reordering a draw from it changes everything drawn after that point.
 */
#include "game/art/NatureSkins.h"

#include <cmath>

#include "game/art/NoiseField.h"
#include "game/art/SkinKit.h"

namespace art {

namespace {

using engine::Vec2;
using K = SkinKit;

constexpr float R = SkinKit::kRadiusPx;
constexpr Vec2 C = SkinKit::kCentre;

// A glowing seam: wide faint glow, narrower hot core.
void GlowLine(Canvas& c, const std::vector<Vec2>& path, float width) {
    // Lava calls this in the middle of an Atop pass, so the mode found here is put back at the
    // end. A width of 4 gives strokes of 18, 8.8, 4 and 1.6 px, widest first so that the hot core
    // stays on top.
    Blend before = c.GetBlend();
    c.SetBlend(Blend::Add);
    c.StrokePolyline(path, width * 4.5f, false, Hex(0xFF4A10, 0.16f));
    c.StrokePolyline(path, width * 2.2f, false, Hex(0xFF7A20, 0.35f));
    // The core replaces what lies under it instead of adding to it, which keeps its orange the
    // same over dark rock and bright pools.
    c.SetBlend(Blend::Over);
    c.StrokePolyline(path, width, false, Hex(0xFFB030));
    c.StrokePolyline(path, width * 0.4f, false, Hex(0xFFF0A0));
    c.SetBlend(before);
}

}  // namespace

void NatureSkins::Stone(Canvas& c) {
    const NoiseField& noise = NoiseField::Shared();
    ArtRandom rng(105);
    c.FillCircle(C, R, [&](float x, float y) {
        // A factor below 1 stretches the field: at 0.3 its 256-texel period covers about 853 px,
        // so the disc gets broad patches.
        float broad = noise.Sample(x * 0.3f, y * 0.3f);
        float mid = noise.Detail(x, y, 1.2f);
        // The weights 0.6 and 0.4 add up to 1, so the mix position stays within 0..1 just as both
        // noises do.
        Color col = Mix(Hex(0x5C5852), Hex(0xA49C90), 0.6f * broad + 0.4f * mid);
        float grain = ArtRandom::Hash01(int(x * 0.5f), int(y * 0.5f), 9);  // 2 px flecks
        if (grain > 0.93f) col = Shade(col, 0.62f);
        else if (grain < 0.05f) col = Tint(col, 0.35f);
        return col;
    });
    // Chiselled rim: a lighter, bevelled band.
    c.FillRing(C, R - 24.0f, R, [&](float x, float y) {
        float n = noise.Detail(x, y, 1.2f);
        // Light comes from the upper left. On the rim this gives about 0.85 at the upper left, 0.5
        // at the upper right and 0.15 at the lower right, so it needs no clamp.
        float lit = 0.5f + 0.5f * ((C.y - y) - (x - C.x)) / (2.0f * R);
        return Shade(Mix(Hex(0x7A766E), Hex(0xBEB6AA), lit), 0.85f + 0.25f * n);
    });
    // The groove overlaps the rim's inner edge at R - 24, with 2 px on the face and 1 px on the
    // rim, and so hides the seam.
    c.FillRing(C, R - 26.0f, R - 23.0f, Hex(0x2A2A2E, 0.7f));
    // Atop paints only where the canvas already has coverage. The chips are centred 6 px inside
    // the edge with sizes up to 12, and would otherwise stick out of the disc.
    c.SetBlend(Blend::Atop);
    K::Cracks(c, rng, 5, 30.0f, R - 10.0f, Hex(0x232326, 0.9f), Hex(0xD8DADE, 0.45f), 7.0f);
    // Chips knocked out of the rim.
    for (int i = 0; i < 7; ++i) {
        Vec2 p = K::Polar(R - 6.0f, rng.Range(0.0f, 360.0f));
        c.FillPolygon(K::Blob(p, rng.Range(7.0f, 12.0f), 4.0f, 9, float(i) * 13.0f), Hex(0x4A4C50, 0.85f));
    }
    c.SetBlend(Blend::Over);
    K::Finish(c, 0.14f, 0.32f);
}

void NatureSkins::Ice(Canvas& c) {
    const NoiseField& noise = NoiseField::Shared();
    ArtRandom rng(106);
    c.FillCircle(C, R, [&](float x, float y) {
        float r = K::Distance(x, y) / R;
        // The offset of 70 reads another part of the shared field, so the clouds do not line up
        // with the frost sampled below.
        float cloud = noise.Sample(x * 0.4f + 70.0f, y * 0.4f);
        // At the centre, dark cloud gives 0 - 0.15, which the clamp lifts to 0; at the rim the sum
        // peaks at 0.85 + 0.15 = 1.
        Color col = Mix(Hex(0xDDF6FF), Hex(0x5AAADA), std::clamp(r * 0.85f + 0.3f * (cloud - 0.5f), 0.0f, 1.0f));
        return col;
    });
    c.SetBlend(Blend::Atop);
    // Frost creeping in from the rim.
    c.FillCircle(C, R, [&](float x, float y) {
        float r = K::Distance(x, y) / R;
        float n = noise.Sample(x * 1.1f, y * 1.1f + 90.0f);
        // With middling noise the frost starts at 0.72 of the radius and reaches an alpha of 0.84
        // at the rim. Noise shifts the start between about 0.55 and 0.89, which makes the edge
        // ragged.
        return Hex(0xFFFFFF, std::clamp((r - 0.72f) * 3.0f + (n - 0.5f), 0.0f, 0.85f));
    });
    // Light streaks across the surface.
    for (float offset : {-70.0f, 40.0f}) {
        // Each streak is a slanted band 36 px tall that drops 1.2 R across the full width. Its
        // corners lie outside the disc and rely on Atop to be cut off.
        c.FillPolygon({{C.x - R, C.y + offset - R * 0.6f}, {C.x - R, C.y + offset - R * 0.6f + 36.0f},
                       {C.x + R, C.y + offset + R * 0.6f + 36.0f}, {C.x + R, C.y + offset + R * 0.6f}},
                      Hex(0xFFFFFF, offset < 0.0f ? 0.16f : 0.1f));
    }
    K::Cracks(c, rng, 6, 20.0f, R - 20.0f, Hex(0xFFFFFF, 0.85f), Hex(0x2A6A9A, 0.5f), 4.0f);
    for (int i = 0; i < 26; ++i) {
        Vec2 p = K::Polar(rng.Range(20.0f, R - 40.0f), rng.Range(0.0f, 360.0f));
        float r = rng.Range(2.0f, 6.0f);
        c.FillRing(p, r - 1.0f, r, Hex(0xFFFFFF, 0.55f));
        // The highlight sits up and to the left by 0.3 r each way, so its far side is about 0.72 r
        // from the bubble's centre and stays inside the wall.
        c.FillCircle({p.x - r * 0.3f, p.y - r * 0.3f}, r * 0.3f, Hex(0xFFFFFF, 0.7f));
    }
    c.SetBlend(Blend::Over);
    c.FillRing(C, R - 10.0f, R, Paint::Linear({0, C.y - R}, {0, C.y + R}, {{0.0f, Hex(0xFFFFFF, 0.8f)}, {1.0f, Hex(0x8ACCF0, 0.8f)}}));
    K::Finish(c, 0.18f, 0.2f);
}

void NatureSkins::Lava(Canvas& c) {
    const NoiseField& noise = NoiseField::Shared();
    ArtRandom rng(107);
    c.FillCircle(C, R, [&](float x, float y) {
        float n = noise.Sample(x * 0.7f + 11.0f, y * 0.7f);
        float rough = noise.Detail(x, y, 3.0f);
        return Shade(Mix(Hex(0x1A1212), Hex(0x4A3630), n), 0.8f + 0.4f * rough);
    });
    c.SetBlend(Blend::Atop);
    // Molten pools, then the seams that feed them.
    for (int i = 0; i < 3; ++i) {
        // Each pool has its own 120 degree sector and moves at most 60 degrees within it, so two
        // pools are never less than 60 degrees apart.
        Vec2 p = K::Polar(rng.Range(40.0f, 150.0f), float(i) * 120.0f + rng.Range(0.0f, 60.0f));
        float r = rng.Range(18.0f, 30.0f);
        c.FillPolygon(K::Blob(p, r + 10.0f, 6.0f, 24, float(i) * 9.0f), Hex(0xFF5A10, 0.35f));
        // The blob's outline may bulge past r; the gradient holds its last colour there, so the
        // bulges stay dark orange.
        c.FillPolygon(K::Blob(p, r, 5.0f, 24, float(i) * 9.0f + 3.0f),
                      Paint::Radial(p, r, {{0.0f, Hex(0xFFF2A0)}, {0.5f, Hex(0xFFB020)}, {1.0f, Hex(0xE04A08)}}));
    }
    for (int i = 0; i < 9; ++i) {
        // Headings are 40 degrees apart and shift by up to 12 either way, so neighbours differ by
        // at least 16.
        float a = float(i) * 40.0f + rng.Range(-12.0f, 12.0f);
        float r0 = rng.Range(0.0f, 60.0f);
        // The length shrinks as the start moves out: r0 plus the length passed is R - 8 for every
        // seam.
        std::vector<Vec2> seam = K::CrackPath(rng, K::Polar(r0, a + 40.0f), a, R - 8.0f - r0, 30.0f);
        GlowLine(c, seam, rng.Range(3.0f, 5.5f));
        // Only a seam of seven or more points forks. The branch leaves from the middle point, such
        // as index 4 of 9, turned 50 degrees from the seam's heading.
        if (seam.size() > 6) GlowLine(c, K::CrackPath(rng, seam[seam.size() / 2], a + 50.0f, 60.0f, 35.0f), 2.5f);
    }
    c.SetBlend(Blend::Over);
    // The crust goes on after the seams and starts at R - 12, so it covers seam ends that come as
    // far out as R - 8.
    c.FillRing(C, R - 12.0f, R, [&](float x, float y) {
        return Shade(Hex(0x2A1C18), 0.7f + 0.5f * noise.Sample(x * 2.0f, y * 2.0f));
    });
    K::Finish(c, 0.08f, 0.3f);
}

void NatureSkins::Geode(Canvas& c) {
    const NoiseField& noise = NoiseField::Shared();
    ArtRandom rng(131);
    // Rough rind.
    c.FillCircle(C, R, [&](float x, float y) {
        return Shade(Hex(0x7A6A5A), 0.7f + 0.5f * noise.Sample(x * 1.5f, y * 1.5f + 33.0f));
    });
    // Agate bands.
    const Color bands[] = {Hex(0xE8E0F0), Hex(0x9A8AC8), Hex(0xF4F0F8), Hex(0x6A5AA8), Hex(0xC8B8E8), Hex(0x4A3A88)};
    float inner = R * 0.52f;
    c.FillCircle(C, R - 26.0f, [&](float x, float y) {
        // Noise moves the measured distance by up to 10 px either way, which turns plain circles
        // into wavy bands.
        float d = K::Distance(x, y) + 10.0f * noise.Signed(x * 0.35f, y * 0.35f + 60.0f);
        float v = (d - inner) / 13.0f;
        // Bands are 13 px wide: a distance of inner + 30 gives v of about 2.3, so band 2. The
        // wobble can take v below zero near the heart, and the clamp keeps the array index from
        // going negative.
        int band = int(std::floor(std::max(0.0f, v)));
        float f = v - std::floor(v);
        Color col = bands[band % 6];
        // The sine is 0 at both edges of a band and 1 in its middle, so brightness runs from 0.9
        // up to 1.05 and back.
        return Shade(col, 0.9f + 0.15f * std::sin(f * 3.1415927f));
    });
    c.FillRing(C, R - 28.0f, R - 24.0f, Hex(0x3A2E24, 0.6f));
    // The amethyst heart: rings of crystal points aimed at the hollow centre, each with a
    // lit face, a shaded face and a bright ridge.
    c.FillCircle(C, inner, Paint::Radial(C, inner, {{0.0f, Hex(0x12061E)}, {1.0f, Hex(0x3A1A60)}}));
    const int counts[] = {18, 13, 8};
    for (int ring = 0; ring < 3; ++ring) {
        // Rings start 34 px apart but crystals are up to 58 px long, so each later, inner ring
        // overlaps the one before. Tips stop at 18 px or more from the centre, which leaves the
        // hollow.
        float rOut = inner - 4.0f - float(ring) * 34.0f, rIn = std::max(18.0f, rOut - 58.0f);
        for (int i = 0; i < counts[ring]; ++i) {
            // The middle ring is turned by half a step, about 14 degrees with 13 crystals.
            float a = (float(i) + 0.5f * float(ring % 2)) * 360.0f / float(counts[ring]) + rng.Range(-4.0f, 4.0f);
            // With 18 crystals the half-width is 7.5 to 9.5 degrees out of a possible 10, so they
            // differ in width.
            float half = 180.0f / float(counts[ring]) * rng.Range(0.75f, 0.95f);
            Vec2 l = K::Polar(rOut, a + half), rr = K::Polar(rOut, a - half), tip = K::Polar(rIn, a);
            Vec2 mid = K::Polar(rOut - 6.0f, a);
            Color tone = Mix(Hex(0x9A5AD8), Hex(0xE0B8FF), rng.Unit());
            c.FillPolygon({l, tip, mid}, Tint(tone, 0.3f));
            c.FillPolygon({mid, tip, rr}, Shade(tone, 0.55f));
            c.StrokeLine(mid, tip, 1.6f, Hex(0xFFFFFF, 0.55f));
            c.StrokePolyline({l, tip, rr}, 1.2f, false, Hex(0x2A0A40, 0.6f));
        }
    }
    c.SetBlend(Blend::Add);
    // The glow fades to zero alpha exactly at its 60 px edge, so no outline shows.
    c.FillCircle(C, 60.0f, Paint::Radial(C, 60.0f, {{0.0f, Hex(0xE8B0FF, 0.5f)}, {1.0f, Hex(0xE8B0FF, 0.0f)}}));
    c.SetBlend(Blend::Over);
    c.SetBlend(Blend::Add);
    for (int i = 0; i < 14; ++i) {
        Vec2 p = K::Polar(rng.Range(10.0f, inner - 10.0f), rng.Range(0.0f, 360.0f));
        float s = rng.Range(3.0f, 7.0f);
        c.FillPolygon(K::Star(p, 4, s, s * 0.25f, 45.0f), Hex(0xFFFFFF, 0.8f));
    }
    c.SetBlend(Blend::Over);
    K::Finish(c, 0.12f, 0.3f);
}

void NatureSkins::Snowflake(Canvas& c) {
    const NoiseField& noise = NoiseField::Shared();
    ArtRandom rng(136);
    c.FillCircle(C, R, [&](float x, float y) {
        float r = K::Distance(x, y) / R;
        float n = noise.Sample(x * 0.6f + 44.0f, y * 0.6f);
        return Mix(Hex(0x2A64B0), Hex(0x0E2452), std::clamp(r * 0.9f + 0.25f * (n - 0.5f), 0.0f, 1.0f));
    });
    // The crystal: six arms with feathered branches.
    std::vector<std::vector<Vec2>> strokes;
    for (int arm = 0; arm < 6; ++arm) {
        float a = 90.0f + float(arm) * 60.0f;
        strokes.push_back({C, K::Polar(R * 0.8f, a)});
        for (float t : {0.35f, 0.55f, 0.72f}) {
            Vec2 base = K::Polar(R * 0.8f * t, a);
            // Branches get shorter towards the tip: 0.264 R + 14 px at t = 0.35, but about 0.1 R +
            // 14 px at 0.72.
            float len = R * 0.8f * (0.95f - t) * 0.55f + 14.0f;
            // Both branches form one polyline through the base, so they join on the arm as a
            // single V opening outwards.
            strokes.push_back({K::Polar(len, a + 45.0f, base), base, K::Polar(len, a - 45.0f, base)});
        }
    }
    // All the halos go down before any core; stroking arm by arm would lay later halos over
    // finished white arms.
    for (const auto& s : strokes) c.StrokePolyline(s, 26.0f, false, Hex(0x9AD8FF, 0.22f));
    for (const auto& s : strokes) c.StrokePolyline(s, 11.0f, false, Hex(0xF4FBFF));
    c.FillPolygon(K::Star(C, 6, 40.0f, 0.0f, 90.0f), Hex(0xF4FBFF));
    c.FillPolygon(K::Star(C, 6, 24.0f, 0.0f, 90.0f), Hex(0x8AC8F0));
    c.SetBlend(Blend::Atop);
    for (int i = 0; i < 60; ++i) {
        Vec2 p = K::Polar(rng.Range(30.0f, R - 16.0f), rng.Range(0.0f, 360.0f));
        c.FillCircle(p, rng.Range(1.2f, 3.2f), Hex(0xFFFFFF, rng.Range(0.4f, 0.9f)));
    }
    c.SetBlend(Blend::Over);
    c.FillRing(C, R - 14.0f, R, Paint::Linear({0, C.y - R}, {0, C.y + R}, {{0.0f, Hex(0xE8F8FF)}, {1.0f, Hex(0x7AB8E8)}}));
    K::Finish(c, 0.12f, 0.25f);
}

}  // namespace art
