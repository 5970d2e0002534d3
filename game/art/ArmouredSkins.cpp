/*
 * Paints five round metal skins, each by layering shapes on a canvas from back to front, so the
 * order of calls decides what covers what. Positions are mostly polar, in degrees around the
 * shared centre, with 90 pointing up. Holes are cut by switching the blend to Erase, and the mode
 * must go back to Over before the next ordinary fill. Each skin ends with the same finishing call,
 * and the iron and gold gradients are shared so that the metals match.
 */
#include "game/art/ArmouredSkins.h"

#include <cmath>

#include "game/art/NoiseField.h"
#include "game/art/SkinKit.h"

namespace art {

namespace {

using engine::Vec2;
using K = SkinKit;

constexpr float R = SkinKit::kRadiusPx;
constexpr Vec2 C = SkinKit::kCentre;
// Spike tips stop short of the image edge so the shadow's blur is not cut off.
constexpr float kTipRadiusPx = 250.0f;

// The highlight sits up and left of the centre. It is about 0.53 radii away, so the far rim is
// 1.53 radii from it, just inside the gradient's 1.6, and the darkest stop is not reached early.
Paint DarkIron(float radius) {
    return Paint::Radial({C.x - radius * 0.35f, C.y - radius * 0.4f}, radius * 1.6f,
                         {{0.0f, Hex(0x8A9098)}, {0.5f, Hex(0x4A4E56)}, {1.0f, Hex(0x1A1C20)}});
}

// As with the iron, the far rim lies about 1.46 radii from the highlight, inside the gradient's
// reach of 1.5.
Paint Gold(float radius) {
    return Paint::Radial({C.x - radius * 0.3f, C.y - radius * 0.35f}, radius * 1.5f,
                         {{0.0f, Hex(0xFFF0A0)}, {0.45f, Hex(0xE0AE34)}, {1.0f, Hex(0x8A5E10)}});
}

// Pyramid-like boss: radial triangles alternately lit and shaded.
void ConeBoss(Canvas& c, float radius, int facets, Color metal) {
    for (int i = 0; i < facets; ++i) {
        float a0 = float(i) * 360.0f / float(facets), a1 = a0 + 360.0f / float(facets);
        // Light peaks for a facet whose middle faces 135 degrees, the upper left. With 16 facets,
        // facet 5 spans 112.5 to 135, its middle is 11.25 degrees off, light is 0.99 and the shade
        // factor 1.34; the facet opposite gets close to 0.45.
        float light = 0.5f + 0.5f * std::cos((0.5f * (a0 + a1) - 135.0f) * engine::kDegToRad);
        c.FillPolygon({C, K::Polar(radius, a0), K::Polar(radius, a1)}, Shade(metal, 0.45f + 0.9f * light));
    }
    c.StrokePolyline(K::Star(C, facets, radius, 0.0f, 0.0f), 1.5f, true, Hex(0x000000, 0.5f));
}

}  // namespace

void ArmouredSkins::SpikedMine(Canvas& c) {
    float body = 202.0f;
    // Spikes go down first and start 10 px inside the shell, so the shell painted over them hides
    // their roots.
    K::Spikes(c, 12, body - 10.0f, kTipRadiusPx, 9.0f, Hex(0x6A7078), 15.0f);
    c.FillCircle(C, body + 3.0f, Hex(0x0A0A0C, 0.8f));
    c.FillCircle(C, body, DarkIron(body));
    for (int i = 0; i < 12; ++i) {  // collars where the spikes meet the shell
        // The same 15 degree start and 30 degree step as the twelve spikes; change both together
        // or the collars drift off them.
        Vec2 p = K::Polar(body - 6.0f, 15.0f + float(i) * 30.0f);
        c.FillCircle(p, 13.0f, Hex(0x2A2C30));
        c.FillCircle(p, 9.0f, Hex(0x6A7078));
    }
    // Hazard band.
    c.FillRing(C, 108.0f, 134.0f, [&](float x, float y) {
        // Adding 0.6 degrees per pixel of distance slants the stripes, by 15.6 degrees across the
        // 26 px band. At angle 5 and distance 120 the sum is 77, which leaves 17 of 20, so the
        // pixel is dark. A period of 20 divides 360 evenly, so the stripes meet without a seam.
        float a = K::AngleDeg(x, y) + K::Distance(x, y) * 0.6f;
        return std::fmod(a, 20.0f) < 10.0f ? Hex(0xF0C020) : Hex(0x1A1A1A);
    });
    c.FillRing(C, 106.0f, 109.0f, Hex(0x000000, 0.6f));
    c.FillRing(C, 133.0f, 136.0f, Hex(0x000000, 0.6f));
    K::Rivets(c, 168.0f, 16, 5.0f, Hex(0x7A8088));
    // Warning light.
    c.FillCircle(C, 46.0f, Hex(0x1A1C20));
    c.FillCircle(C, 40.0f, Hex(0x6A7078));
    c.FillCircle(C, 30.0f, Paint::Radial({C.x - 8.0f, C.y - 8.0f}, 36.0f, {{0.0f, Hex(0xFFC0A0)}, {0.4f, Hex(0xF0301A)}, {1.0f, Hex(0x700A04)}}));
    // The glow brightens what is already painted and fades to nothing at 80 px.
    c.SetBlend(Blend::Add);
    c.FillCircle(C, 80.0f, Paint::Radial(C, 80.0f, {{0.3f, Hex(0xFF3A1A, 0.4f)}, {1.0f, Hex(0xFF3A1A, 0.0f)}}));
    c.SetBlend(Blend::Over);
    K::Finish(c, 0.1f, 0.3f, body);
}

void ArmouredSkins::BrassGear(Canvas& c) {
    constexpr int kTeeth = 28;
    float root = R - 22.0f;
    Contour gear;
    for (int i = 0; i < kTeeth; ++i) {
        // A step is about 12.86 degrees. The edge climbs to the rim by 0.18 of it, stays there to
        // 0.48, is back at the root by 0.66, and the rest is the gap before the next tooth.
        float a = float(i) * 360.0f / float(kTeeth), step = 360.0f / float(kTeeth);
        gear.push_back(K::Polar(root, a));
        gear.push_back(K::Polar(R, a + step * 0.18f));
        gear.push_back(K::Polar(R, a + step * 0.48f));
        gear.push_back(K::Polar(root, a + step * 0.66f));
    }
    c.FillPolygon(gear, Gold(R));
    // Atop tints only where the gear already has paint, so filling the whole canvas leaves the
    // gaps between teeth empty.
    c.SetBlend(Blend::Atop);
    c.FillAll(Paint::Radial(C, R, {{0.0f, Hex(0xC08A3A, 0.0f)}, {0.9f, Hex(0x8A5A1A, 0.0f)}, {1.0f, Hex(0x5A3A10, 0.5f)}}));
    c.SetBlend(Blend::Over);
    c.FillRing(C, root - 28.0f, root - 24.0f, Hex(0x5A3A10, 0.6f));
    // Windows between six spokes.
    c.SetBlend(Blend::Erase);
    for (int i = 0; i < 6; ++i) {
        float a = 30.0f + float(i) * 60.0f;
        Contour window;
        // Outer arc forwards, then inner arc backwards, so the outline closes without crossing
        // itself. The windows span 40 degrees outside and 28 inside, which leaves spokes about 59
        // px wide at radius 170 and 48 px at 86.
        for (int k = 0; k <= 12; ++k) window.push_back(K::Polar(170.0f, a - 20.0f + 40.0f * float(k) / 12.0f));
        for (int k = 12; k >= 0; --k) window.push_back(K::Polar(86.0f, a - 14.0f + 28.0f * float(k) / 12.0f));
        c.FillPolygon(window, Hex(0x000000));
    }
    c.SetBlend(Blend::Over);
    for (int i = 0; i < 6; ++i) {  // dark inner lips of the windows
        float a = 30.0f + float(i) * 60.0f;
        std::vector<Vec2> lip;
        // One pixel outside the cut, so that the line lies mostly on metal that is still there.
        for (int k = 0; k <= 12; ++k) lip.push_back(K::Polar(171.0f, a - 20.0f + 40.0f * float(k) / 12.0f));
        c.StrokePolyline(lip, 3.0f, false, Hex(0x3A2408, 0.7f));
    }
    c.FillCircle(C, 70.0f, Hex(0x3A2408, 0.6f));
    c.FillCircle(C, 66.0f, Gold(66.0f));
    c.FillPolygon(K::Star(C, 6, 34.0f, 0.0f, 0.0f), Paint::Radial({C.x - 10, C.y - 10}, 46.0f, {{0.0f, Hex(0xE8ECF0)}, {1.0f, Hex(0x5A6068)}}));
    c.FillCircle(C, 14.0f, Hex(0x1A1A1E));
    K::Finish(c, 0.12f, 0.25f, 0.0f);
}

void ArmouredSkins::SawBlade(Canvas& c) {
    constexpr int kTeeth = 36;
    float plate = 226.0f;
    for (int i = 0; i < kTeeth; ++i) {
        float a = float(i) * 360.0f / float(kTeeth), step = 360.0f / float(kTeeth);
        // The tip is only 0.15 of a step past the tooth's start, giving a steep face and a long
        // sloping back. The base lies 6 px inside the plate, which is painted afterwards and
        // covers it.
        Contour tooth = {K::Polar(plate - 6.0f, a), K::Polar(plate - 6.0f, a + step), K::Polar(kTipRadiusPx, a + step * 0.15f),
                         K::Polar(plate + 4.0f, a + step * 0.05f)};
        c.FillPolygon(tooth, Hex(0xB8BEC6));
        c.FillPolygon({K::Polar(kTipRadiusPx, a + step * 0.15f), K::Polar(kTipRadiusPx - 9.0f, a + step * 0.3f),
                       K::Polar(kTipRadiusPx - 10.0f, a + step * 0.08f)}, Hex(0xD8A830));  // brazed tip
        c.StrokePolyline(tooth, 1.2f, true, Hex(0x2A2C30, 0.6f));
    }
    c.FillCircle(C, plate, [&](float x, float y) {
        float r = K::Distance(x, y), a = K::AngleDeg(x, y) * engine::kDegToRad;
        // The sine makes fine rings about 3.7 px apart. The eighth power narrows the cosine to a
        // thin streak, and the absolute value repeats it on the opposite side.
        float brushed = 0.04f * std::sin(r * 1.7f) + 0.18f * std::pow(std::fabs(std::cos(a - 0.8f)), 8.0f);
        return Shade(Hex(0xA4AAB2), 0.9f + brushed);
    });
    c.FillRing(C, plate - 2.0f, plate, Hex(0x2A2C30, 0.6f));
    c.FillRing(C, 100.0f, 120.0f, [&](float x, float y) {
        // Sixteen degrees of orange, then eight of dark; fifteen repeats fill the circle exactly.
        return std::fmod(K::AngleDeg(x, y), 24.0f) < 16.0f ? Hex(0xF06A1A) : Hex(0x2A2A2E);
    });
    c.SetBlend(Blend::Erase);
    for (int i = 0; i < 6; ++i) {  // expansion slots
        float a = float(i) * 60.0f + 10.0f;
        // Each slot leans 4 degrees on its way inwards and ends in a round hole, which must use
        // the same end point.
        c.StrokeLine(K::Polar(plate - 6.0f, a), K::Polar(160.0f, a + 4.0f), 4.0f, Hex(0x000000));
        c.FillCircle(K::Polar(160.0f, a + 4.0f), 6.0f, Hex(0x000000));
    }
    c.SetBlend(Blend::Over);
    c.FillCircle(C, 62.0f, Hex(0x1A1C20, 0.7f));
    c.FillCircle(C, 58.0f, DarkIron(58.0f));
    K::Rivets(c, 42.0f, 4, 6.0f, Hex(0x9AA0A8), 45.0f);
    c.FillCircle(C, 18.0f, Hex(0x0E0E10));
    K::Finish(c, 0.1f, 0.25f, 0.0f);
}

void ArmouredSkins::GoldMedallion(Canvas& c) {
    c.FillCircle(C, R, Gold(R));
    c.FillRing(C, R - 26.0f, R - 22.0f, Hex(0x6A4408, 0.7f));
    for (int i = 0; i < 56; ++i) {
        Vec2 p = K::Polar(R - 11.0f, float(i) * 360.0f / 56.0f);
        c.FillCircle(p, 6.0f, Paint::Radial({p.x - 2.0f, p.y - 2.0f}, 8.0f, {{0.0f, Hex(0xFFF4B0)}, {1.0f, Hex(0x9A6A14)}}));
    }
    // Laurel: leaves along two arcs meeting under the star.
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 11; ++i) {
            // Each branch runs from 18 to 148 degrees away from the bottom, so one ends at 58
            // degrees and the other at 122, leaving the top open.
            float a = 270.0f + side * (18.0f + float(i) * 13.0f);
            for (float offset : {-14.0f, 14.0f}) {
                Vec2 p = K::Polar(R * 0.7f + offset, a + side * 3.0f);
                // The two leaves of a pair tilt 30 degrees either side of the arc's tangent, and
                // the side factor mirrors them on the other branch.
                float rot = -(a + side * (offset > 0 ? 60.0f : 120.0f));
                c.FillEllipse({p.x + 2.0f, p.y + 2.0f}, 15.0f, 6.0f, rot, Hex(0x6A4408, 0.5f));
                c.FillEllipse(p, 15.0f, 6.0f, rot, Hex(0xF0C850));
            }
        }
    }
    // A bevelled five-pointed star.
    float outer = 120.0f, inner = 50.0f;
    for (int i = 0; i < 5; ++i) {
        float a = 90.0f + float(i) * 72.0f;
        Vec2 tip = K::Polar(outer, a), left = K::Polar(inner, a + 36.0f), right = K::Polar(inner, a - 36.0f);
        // Both halves of a point share one light value but scale it differently, which makes the
        // ridge. For the top point it is 0.85, so the left half is shaded 1.18 and the right 0.85.
        float lit = 0.5f + 0.5f * std::cos((a - 135.0f) * engine::kDegToRad);
        c.FillPolygon({C, left, tip}, Shade(Hex(0xF0C040), 0.75f + 0.5f * lit));
        c.FillPolygon({C, tip, right}, Shade(Hex(0xF0C040), 0.55f + 0.35f * lit));
    }
    c.StrokePolyline(K::Star(C, 5, outer, inner, 90.0f), 2.0f, true, Hex(0x6A4408, 0.7f));
    K::Finish(c, 0.15f, 0.3f);
}

void ArmouredSkins::SpikedShield(Canvas& c) {
    float plate = R - 26.0f;
    // Twenty spikes from 9 degrees; the band's rivets below use the same count and start, so each
    // lines up with a spike.
    K::Spikes(c, 20, plate - 8.0f, kTipRadiusPx, 6.5f, Hex(0x9AA0A8), 9.0f);
    c.FillCircle(C, plate + 2.0f, Hex(0x0A0A0C, 0.8f));
    c.FillCircle(C, plate, DarkIron(plate));
    for (int i = 0; i < 8; ++i) {  // overlapping plates
        float a = float(i) * 45.0f;
        std::vector<Vec2> seam = {K::Polar(64.0f, a), K::Polar(plate - 30.0f, a + 10.0f)};
        c.StrokePolyline(seam, 4.0f, false, Hex(0x0E0E10, 0.7f));
        // A pale copy shifted 2 px down and right of the dark seam makes the plate edge look
        // raised.
        c.StrokePolyline({seam[0] + Vec2{2, 2}, seam[1] + Vec2{2, 2}}, 1.5f, false, Hex(0xC8CED6, 0.4f));
    }
    K::MetalBand(c, plate - 30.0f, plate, Hex(0x7A8088));
    K::Rivets(c, plate - 15.0f, 20, 4.5f, Hex(0xA8AEB6), 9.0f);
    K::Rivets(c, 140.0f, 8, 6.0f, Hex(0x8A9098), 22.5f);
    c.FillCircle({C.x + 3.0f, C.y + 5.0f}, 66.0f, Hex(0x000000, 0.45f));
    ConeBoss(c, 62.0f, 16, Hex(0x9AA0A8));
    K::Finish(c, 0.1f, 0.3f, plate);
}

}  // namespace art
