/*
 * Paints five round sky bodies, each in layers: a disc coloured per pixel from noise, then surface
 * features, then lighting from SkinKit::Finish. Finish is given a radius of zero, so these skins
 * get its dome light but no dark rim. Earth, GasGiant and Galaxy add a coloured limb glow just
 * before it. Blend mode is canvas state shared by the layers: Atop keeps features on the disc, and
 * the functions that change it set Over again afterwards. Random details use fixed seeds, so a
 * skin keeps its look between paintings.
 */
#include "game/art/SpaceSkins.h"

#include <cmath>

#include "game/art/NoiseField.h"
#include "game/art/SkinKit.h"

namespace art {

namespace {

using engine::Vec2;
using K = SkinKit;

// Short names for the disc all these skins share; the feature positions below are pixel offsets
// from this centre.
constexpr float R = SkinKit::kRadiusPx;
constexpr Vec2 C = SkinKit::kCentre;

// Thin bright rim light on the limb of a planet.
void Atmosphere(Canvas& c, Color glow) {
    Blend before = c.GetBlend();
    c.SetBlend(Blend::Atop);
    // The glow's own alpha is its peak, reached at the rim. It starts from nothing at 86% of the
    // radius, so it colours roughly the outer 34 px.
    c.FillCircle(C, R + 1.0f, Paint::Radial(C, R, {{0.86f, WithAlpha(glow, 0.0f)}, {1.0f, WithAlpha(glow, glow.a)}}));
    c.SetBlend(before);
}

}  // namespace

void SpaceSkins::Earth(Canvas& c) {
    const NoiseField& noise = NoiseField::Shared();
    c.FillCircle(C, R, [&](float x, float y) {
        float r = K::Distance(x, y) / R;
        // Broad noise sets the continents and the finer 30% roughens their coasts. One value
        // decides land, shallows and deep sea, which is why shallows always lie between the other
        // two.
        float n = 0.7f * noise.Sample(x * 0.5f, y * 0.5f + 150.0f) + 0.3f * noise.Detail(x, y, 1.6f);
        float lat = std::fabs(y - C.y) / R;
        // `lat` is 0 at the equator and 1 at either pole. Noise makes the ice edge ragged: at 0.8
        // it needs to exceed 0.25 to freeze. Testing this first lets ice cover both land and sea.
        if (lat + 0.08f * noise.Signed(x * 1.2f, y) > 0.82f) return Hex(0xF4F8FC);  // polar ice
        if (n > 0.53f) {
            float dry = noise.Sample(x * 0.9f + 80.0f, y * 0.9f);
            return Mix(Hex(0x3A9A3A), Hex(0xB09A5A), SmoothStep(0.45f, 0.75f, dry));
        }
        if (n > 0.49f) return Hex(0x3A90DA);  // shallows along the coasts
        return Mix(Hex(0x1E62B8), Hex(0x0E2E70), r * 0.8f);
    });
    c.SetBlend(Blend::Atop);
    c.FillCircle(C, R, [&](float x, float y) {
        // Adding part of y to the x coordinate slants the clouds. Below, noise up to 0.55 stays
        // clear, 0.75 gives half opacity, and 0.8 is the cap.
        float n = noise.Sample(x * 0.7f + 40.0f + y * 0.2f, y * 0.35f + 200.0f);
        return Hex(0xFFFFFF, std::clamp((n - 0.55f) * 2.5f, 0.0f, 0.8f));
    });
    c.SetBlend(Blend::Over);
    Atmosphere(c, Hex(0x8AD0FF, 0.7f));
    K::Finish(c, 0.15f, 0.5f, 0.0f);
}

void SpaceSkins::GasGiant(Canvas& c) {
    const NoiseField& noise = NoiseField::Shared();
    const Color bands[] = {Hex(0xF0DEB8), Hex(0xD89A5A), Hex(0xB86A38), Hex(0xF4E8D0), Hex(0xC88048), Hex(0x8A5030)};
    c.FillCircle(C, R, [&](float x, float y) {
        float turb = 14.0f * noise.Signed(x * 0.35f, y * 0.9f + 20.0f) + 4.0f * noise.Signed(x * 1.5f, y * 2.5f);
        // Bands are 44 px tall before turbulence bends them. With no turbulence, y = 100 gives v =
        // 2.27, which is band 2 in its pure colour; blending into the next begins at 0.6 of the
        // band.
        float v = (y + turb) / 44.0f;
        int i = int(std::floor(v));
        float f = v - float(i);
        // The double modulo keeps the index in 0..5 when turbulence lifts the top rows above zero:
        // band -1 becomes 5, where a plain % would index before the array.
        Color a = bands[((i % 6) + 6) % 6], b = bands[(((i + 1) % 6) + 6) % 6];
        return Mix(a, b, SmoothStep(0.6f, 1.0f, f));
    });
    Vec2 spot{C.x + 70.0f, C.y + 64.0f};
    // The pale ellipse is larger than the storm painted over it and remains visible as a collar.
    // Both lie well inside the disc, so no Atop is needed.
    c.FillEllipse(spot, 58.0f, 32.0f, 0.0f, Hex(0xF0DEB8, 0.8f));
    // The gradient is circular with the storm's long radius, so its darkest colour shows at the
    // left and right ends; the top and bottom get only about halfway along.
    c.FillEllipse(spot, 50.0f, 26.0f, 0.0f, Paint::Radial(spot, 50.0f, {{0.0f, Hex(0xE85A30)}, {0.6f, Hex(0xC8442A)}, {1.0f, Hex(0xA83A22)}}));
    for (float k : {0.7f, 0.45f}) {
        std::vector<Vec2> swirl;
        for (int i = 0; i < 40; ++i) {
            // Stops one step short of a full turn because the stroke is closed; a repeated first
            // point is not needed.
            float t = float(i) / 40.0f * 6.2831853f;
            swirl.push_back({spot.x + 50.0f * k * std::cos(t), spot.y + 26.0f * k * std::sin(t)});
        }
        c.StrokePolyline(swirl, 3.0f, true, Hex(0xF8A070, 0.5f));
    }
    Atmosphere(c, Hex(0xFFE0B0, 0.4f));
    K::Finish(c, 0.12f, 0.5f, 0.0f);
}

void SpaceSkins::Moon(Canvas& c) {
    const NoiseField& noise = NoiseField::Shared();
    ArtRandom rng(114);
    c.FillCircle(C, R, [&](float x, float y) {
        float n = noise.Sample(x * 0.9f + 60.0f, y * 0.9f);
        // Low-frequency noise gives wide dark plains, blended in at no more than 70% so the finer
        // grey still shows through.
        float maria = SmoothStep(0.55f, 0.7f, noise.Sample(x * 0.3f, y * 0.3f + 60.0f));
        return Mix(Mix(Hex(0xA8A8AE), Hex(0xD4D4D8), n), Hex(0x74747C), maria * 0.7f);
    });
    c.SetBlend(Blend::Atop);
    for (int i = 0; i < 30; ++i) {
        // The four large craters come first, so later small ones can land on top of them.
        float r = i < 4 ? rng.Range(22.0f, 36.0f) : rng.Range(4.0f, 16.0f);
        // The size is drawn before the position because it limits the distance: every crater ends
        // at least 6 px inside the rim.
        Vec2 p = K::Polar(rng.Range(0.0f, R - r - 6.0f), rng.Range(0.0f, 360.0f));
        c.FillCircle(p, r, Hex(0x4A4A52, 0.3f));
        // Lit on the lower-right inner wall, shaded on the upper-left.
        c.FillRing(p, r * 0.78f, r, Paint::Linear({p.x - r, p.y - r}, {p.x + r, p.y + r},
                                                   {{0.0f, Hex(0x2A2A30, 0.5f)}, {0.5f, Hex(0x808088, 0.0f)}, {1.0f, Hex(0xF4F4F8, 0.6f)}}));
    }
    c.SetBlend(Blend::Over);
    K::Finish(c, 0.15f, 0.45f, 0.0f);
}

void SpaceSkins::Sun(Canvas& c) {
    const NoiseField& noise = NoiseField::Shared();
    ArtRandom rng(118);
    // The wobbly outline lies under a smaller round disc, so its uneven edge shows around it as a
    // fringe.
    c.FillPolygon(K::Blob(C, R - 4.0f, 5.0f, 120, 44.0f), Hex(0xF04A10));
    c.FillCircle(C, R - 12.0f, [&](float x, float y) {
        float r = K::Distance(x, y) / R;
        float gran = noise.Detail(x, y, 1.6f);
        // Two gradients share the middle colour at r = 0.55, so they join smoothly. The disc ends
        // at about 0.95, just short of the last colour.
        Color col = r < 0.55f ? Mix(Hex(0xFFF4A0), Hex(0xFFC030), r / 0.55f) : Mix(Hex(0xFFC030), Hex(0xF87018), (r - 0.55f) / 0.45f);
        return Shade(col, 0.9f + 0.16f * gran);
    });
    c.SetBlend(Blend::Atop);
    for (int i = 0; i < 4; ++i) {
        Vec2 p = K::Polar(rng.Range(120.0f, 190.0f), rng.Range(0.0f, 360.0f));
        float r = rng.Range(6.0f, 12.0f);
        c.FillPolygon(K::Blob(p, r * 1.8f, 3.0f, 14, float(i)), Hex(0xC84A10, 0.5f));
        // A different seed from the surrounding blob, so the dark core does not simply repeat the
        // outer shape.
        c.FillPolygon(K::Blob(p, r, 2.0f, 14, float(i) + 5.0f), Hex(0x6A1A08, 0.8f));
    }
    // A fierce face.
    Color ink = Hex(0xA83A08, 0.85f);
    // `side` mirrors every x offset. Multiplying by it also moves both bright pupils toward the
    // nose.
    for (float side : {-1.0f, 1.0f}) {
        Vec2 eye{C.x + side * 62.0f, C.y - 30.0f};
        c.FillEllipse(eye, 18.0f, 24.0f, 0.0f, ink);
        c.FillEllipse({eye.x - side * 4.0f, eye.y + 4.0f}, 7.0f, 9.0f, 0.0f, Hex(0xFFF4B0));
        c.StrokeLine({eye.x - side * 34.0f, eye.y - 44.0f}, {eye.x + side * 22.0f, eye.y - 30.0f}, 10.0f, ink);
    }
    std::vector<Vec2> grin;
    // Runs from 210 to 330 degrees, both ends included, through the bottom of the circle at 270,
    // so the corners sit higher than the middle.
    for (int i = 0; i <= 20; ++i) grin.push_back(K::Polar(96.0f, 210.0f + float(i) * 6.0f, {C.x, C.y - 10.0f}));
    c.StrokePolyline(grin, 12.0f, false, ink);
    c.SetBlend(Blend::Over);
    K::Finish(c, 0.1f, 0.2f, 0.0f);
}

void SpaceSkins::Galaxy(Canvas& c) {
    const NoiseField& noise = NoiseField::Shared();
    ArtRandom rng(137);
    c.FillCircle(C, R, [&](float x, float y) {
        // Kept at 1 or more so the logarithm below stays finite at the centre.
        float r = std::max(1.0f, K::Distance(x, y));
        float theta = K::AngleDeg(x, y) * engine::kDegToRad;
        // The factor 2 makes two arms and, being whole, lets them meet across 0 degrees. Crests
        // lie at 0 and 180 degrees when r = 18 and have turned by 2.3 radians at r = 49.
        float arm = std::cos(2.0f * (theta - std::log(r / 18.0f) * 2.3f));
        float n = noise.Sample(x * 1.2f, y * 1.2f + 7.0f);
        // Cubing narrows the arms: a crest keeps 1, while halfway down leaves 0.125. The
        // exponential dims them with distance, to about 37% at 135 px.
        float glow = std::pow(0.5f + 0.5f * arm, 3.0f) * (0.5f + 0.7f * n) * std::exp(-r / (R * 0.55f));
        Color base = Mix(Hex(0x2A1058), Hex(0x0A0418), r / R);
        Color arms = Mix(Hex(0x9A7AFF), Hex(0xFF90D8), n);
        return Mix(base, arms, std::clamp(glow * 1.6f, 0.0f, 1.0f));
    });
    c.SetBlend(Blend::Add);
    c.FillCircle(C, 80.0f, Paint::Radial(C, 80.0f, {{0.0f, Hex(0xFFF8E0, 0.95f)}, {0.3f, Hex(0xFFD0A0, 0.5f)}, {1.0f, Hex(0xFF90C0, 0.0f)}}));
    for (int i = 0; i < 160; ++i) {
        // Add is not the mode used to stay inside the silhouette, so the distance limit does that
        // job for the stars.
        Vec2 p = K::Polar(rng.Range(0.0f, R - 6.0f), rng.Range(0.0f, 360.0f));
        c.FillCircle(p, rng.Range(0.6f, 1.8f), Hex(0xFFFFFF, rng.Range(0.3f, 0.9f)));
    }
    for (int i = 0; i < 9; ++i) {
        Vec2 p = K::Polar(rng.Range(40.0f, R - 20.0f), rng.Range(0.0f, 360.0f));
        float s = rng.Range(5.0f, 10.0f);
        c.FillPolygon(K::Star(p, 4, s, s * 0.18f, 90.0f), Hex(0xFFFFFF, 0.9f));
    }
    // Atmosphere and Finish each hand back the mode they found, so without this line the caller
    // would be left in Add.
    c.SetBlend(Blend::Over);
    Atmosphere(c, Hex(0xB08AFF, 0.5f));
    K::Finish(c, 0.08f, 0.3f, 0.0f);
}

}  // namespace art
