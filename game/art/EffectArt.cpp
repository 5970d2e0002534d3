/*
 * Draws two small square sprites, each on a canvas of its own that is returned by value. Both
 * place random shapes around a common centre with polar coordinates, from a generator seeded with
 * a constant, so adding or reordering draws shifts the shapes that follow. The spark adds light
 * over a soft glow, while the chips are opaque pieces over fading dust.
 */
#include "game/art/EffectArt.h"

#include <cmath>

#include "game/art/ArtRandom.h"
#include "game/art/ColorMath.h"
#include "game/art/SkinKit.h"

namespace art {

namespace {

using engine::Vec2;

// Half of kSizePx (128) on both axes; the two must change together, along with the radii below.
constexpr Vec2 kCentre{64.0f, 64.0f};

}  // namespace

Canvas EffectArt::Spark() {
    Canvas c(kSizePx, kSizePx);
    ArtRandom rng(7);
    c.FillCircle(kCentre, 60.0f, Paint::Radial(kCentre, 60.0f, {{0.0f, Hex(0xFFFFFF, 1.0f)}, {0.12f, Hex(0xFFF0A0, 0.9f)},
                                                                 {0.35f, Hex(0xFFB030, 0.35f)}, {1.0f, Hex(0xFF6A00, 0.0f)}}));
    c.SetBlend(Blend::Add);
    for (int i = 0; i < 12; ++i) {
        float a = float(i) * 30.0f + rng.Range(-6.0f, 6.0f);
        float len = (i % 2 == 0 ? rng.Range(48.0f, 60.0f) : rng.Range(26.0f, 38.0f));
        float w = i % 2 == 0 ? 4.5f : 3.0f;
        Vec2 tip = SkinKit::Polar(len, a, kCentre);
        // A kite with its broad part at the centre and a tail of 2 * w behind it, so opposite rays
        // overlap and add up to a bright core.
        Contour ray = {SkinKit::Polar(w, a + 90.0f, kCentre), tip, SkinKit::Polar(w, a - 90.0f, kCentre), SkinKit::Polar(w * 2.0f, a + 180.0f, kCentre)};
        c.FillPolygon(ray, Paint::Radial(kCentre, len, {{0.0f, Hex(0xFFFFFF)}, {0.5f, Hex(0xFFE060)}, {1.0f, Hex(0xFF8A10, 0.2f)}}));
    }
    for (int i = 0; i < 10; ++i) {  // flying sparks
        Vec2 p = SkinKit::Polar(rng.Range(30.0f, 58.0f), rng.Range(0.0f, 360.0f), kCentre);
        c.FillCircle(p, rng.Range(1.2f, 2.4f), Hex(0xFFE890));
    }
    c.FillCircle(kCentre, 9.0f, Hex(0xFFFFFF));
    c.SetBlend(Blend::Over);
    return c;
}

Canvas EffectArt::HitTarget() {
    Canvas c(kSizePx, kSizePx);
    ArtRandom rng(11);
    // Dust puffs first, chips over them.
    for (int i = 0; i < 7; ++i) {
        // The farthest puff reaches 34 + 26 = 60 px, inside the 64 px to the sprite's edge, so
        // dust is not cut off.
        Vec2 p = SkinKit::Polar(rng.Range(6.0f, 34.0f), rng.Range(0.0f, 360.0f), kCentre);
        float r = rng.Range(14.0f, 26.0f);
        c.FillCircle(p, r, Paint::Radial(p, r, {{0.0f, Hex(0xE8D4AE, 0.45f)}, {1.0f, Hex(0xE8D4AE, 0.0f)}}));
    }
    const Color woods[] = {Hex(0xD8A868), Hex(0xB07840), Hex(0xE8C48A), Hex(0x8A5A2E)};
    for (int i = 0; i < 14; ++i) {
        float a = rng.Range(0.0f, 360.0f);
        Vec2 p = SkinKit::Polar(rng.Range(14.0f, 54.0f), a, kCentre);
        float len = rng.Range(5.0f, 11.0f), wid = rng.Range(2.5f, 5.0f);
        float rot = a + rng.Range(-40.0f, 40.0f);
        // The side corners sit at +100 and -80 degrees and differ in length, which makes lopsided
        // chips instead of neat diamonds.
        Contour chip = {SkinKit::Polar(len, rot, p), SkinKit::Polar(wid, rot + 100.0f, p),
                        SkinKit::Polar(len * 0.8f, rot + 180.0f, p), SkinKit::Polar(wid * 0.8f, rot - 80.0f, p)};
        Color wood = woods[rng.Int(0, 3)];
        c.FillPolygon(chip, wood);
        c.StrokePolyline(chip, 1.0f, true, Hex(0x3A2410, 0.6f));
    }
    for (int i = 0; i < 6; ++i) {  // splinters
        float a = rng.Range(0.0f, 360.0f);
        c.StrokeLine(SkinKit::Polar(rng.Range(8.0f, 18.0f), a, kCentre), SkinKit::Polar(rng.Range(30.0f, 50.0f), a, kCentre), 1.6f, Hex(0xF0D8A8, 0.9f));
    }
    return c;
}

}  // namespace art
