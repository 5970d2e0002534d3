/*
 * Builds point outlines and paints recurring surface details onto a canvas in pixel coordinates.
 * Polar, Distance and AngleDeg convert between pixels and angles for the rest; Star, Blob and
 * Taper return contours for the caller to fill, while the other painters draw straight away.
 * Cracks chains the two halves: CrackPath walks a random line, Taper gives it width, and the
 * canvas fills it. No state is kept here, so results depend on the arguments, the shared noise
 * field and the generator passed in. Finish belongs last, since it lights only what is already
 * painted.
 */
#include "game/art/SkinKit.h"

#include <algorithm>
#include <cmath>

#include "game/art/NoiseField.h"

namespace art {

namespace {

using engine::Vec2;

// Noise texels per degree of angle chosen so a full turn spans a whole number of field
// widths: angular textures then meet without a seam at 0 degrees.
constexpr float kTexelsPerDegree = float(NoiseField::kSize) * 3.0f / 360.0f;

float Fract(float v) {
    // The cast truncates toward zero, so negative values need one more step down: -0.25 gives i =
    // 0, then -1, and the result is 0.75. WoodRings relies on this because its noise can push the
    // ring position below zero near the pith.
    int i = int(v);
    i -= v < float(i);  // floor without a library call
    return v - float(i);
}

}  // namespace

Vec2 SkinKit::Polar(float radius, float angleDeg, Vec2 centre) {
    float a = angleDeg * engine::kDegToRad;
    return {centre.x + radius * std::cos(a), centre.y - radius * std::sin(a)};
}

float SkinKit::Distance(float x, float y, Vec2 centre) {
    float dx = x - centre.x, dy = y - centre.y;
    return std::sqrt(dx * dx + dy * dy);
}

float SkinKit::AngleDeg(float x, float y, Vec2 centre) {
    // The y difference is reversed to match Polar. atan2 answers in -180..180, so the lower half
    // is lifted by a full turn: a point straight below the centre gives -90 and comes back as 270.
    float a = std::atan2(centre.y - y, x - centre.x) * engine::kRadToDeg;
    return a < 0.0f ? a + 360.0f : a;
}

Contour SkinKit::Star(Vec2 centre, int points, float outer, float inner, float rotationDeg) {
    Contour c;
    // With inner at zero or below, the outline is a plain polygon of `points` corners. Otherwise
    // the corner count doubles and odd corners use the inner radius: 4 points give 8 corners, 45
    // degrees apart.
    bool star = inner > 0.0f;
    int n = star ? points * 2 : points;
    for (int i = 0; i < n; ++i) {
        float r = (star && i % 2 == 1) ? inner : outer;
        c.push_back(Polar(r, rotationDeg + 360.0f * float(i) / float(n), centre));
    }
    return c;
}

Contour SkinKit::Blob(Vec2 centre, float radius, float wobble, int samples, float seed) {
    const NoiseField& noise = NoiseField::Shared();
    Contour c;
    for (int i = 0; i < samples; ++i) {
        float a = 360.0f * float(i) / float(samples);
        // The seed is the second noise coordinate, so it selects which line of the field shapes
        // the outline. No random generator is advanced.
        float r = radius + wobble * noise.Signed(a * kTexelsPerDegree * 0.25f, seed);
        c.push_back(Polar(r, a, centre));
    }
    return c;
}

std::vector<Vec2> SkinKit::CrackPath(ArtRandom& rng, Vec2 from, float angleDeg, float length, float jitter) {
    std::vector<Vec2> path{from};
    float travelled = 0.0f, heading = angleDeg;
    Vec2 p = from;
    // Length is measured along the bends, and the last step may overshoot it by less than 11 px. A
    // length of zero or less returns just the starting point, which callers must tolerate.
    while (travelled < length) {
        float step = rng.Range(5.0f, 11.0f);
        // Jitter adds to the running heading instead of to angleDeg, so the crack wanders and can
        // drift well away from its first direction.
        heading += rng.Range(-jitter, jitter);
        p = Polar(step, heading, p);
        path.push_back(p);
        travelled += step;
    }
    return path;
}

void SkinKit::WoodRings(Canvas& c, float radius, Vec2 pith, Color light, Color dark, float spacingPx,
                        float wobblePx, float seed) {
    const NoiseField& noise = NoiseField::Shared();
    c.FillCircle(kCentre, radius, [&](float x, float y) {
        float d = Distance(x, y, pith);
        // Broad warps bend whole rings; they fade toward the pith so the centre stays round.
        float warp = wobblePx * (2.2f * noise.Signed(x * 0.22f + seed, y * 0.22f) +
                                 0.6f * noise.Signed(x * 0.9f, y * 0.9f + seed));
        // The warp reaches full strength 70 px from the pith; at 35 px it is halved.
        float dw = d + warp * std::min(1.0f, d / 70.0f);
        // Rings vary in width from year to year.
        float v = dw / spacingPx + 1.5f * noise.Signed(dw * 0.6f + seed, seed * 0.5f);
        float f = Fract(v);
        // Late wood: a dark band that builds up slowly and ends sharply, as in real rings.
        float band = SmoothStep(0.6f, 0.93f, f) * (1.0f - SmoothStep(0.93f, 1.0f, f));
        float fine = noise.Signed(x * 1.9f + seed, y * 0.6f);
        // Darkens the heart by up to 0.14, fading to nothing at `radius`. Distance is taken from
        // the pith, which may lie off centre, so it can exceed `radius` on the far side; the min
        // keeps the term from going negative.
        float heart = 0.14f * (1.0f - std::min(1.0f, d / radius));
        return Mix(light, dark, std::clamp(band * 0.8f + heart + 0.1f * fine, 0.0f, 1.0f));
    });
}

void SkinKit::Bark(Canvas& c, float inner, float outer, Color base, float seed) {
    const NoiseField& noise = NoiseField::Shared();
    // Used as a divisor below, so outer must be greater than inner.
    float span = outer - inner;
    c.FillRing(kCentre, inner, outer, [&](float x, float y) {
        float a = AngleDeg(x, y) * kTexelsPerDegree;
        float r = Distance(x, y);
        // Angle times 5 covers 15 field widths per turn. Keep that product whole, or a seam
        // appears at 0 degrees.
        float ridge = noise.Sample(a * 5.0f + seed, r * 0.12f + seed);
        float edge = std::clamp((r - inner) / span, 0.0f, 1.0f);
        // Bark darkens toward the wood: a ridge of 0.5 gives 0.6 at the inner edge and 0.85 at the
        // outer one.
        float k = 0.55f + 0.6f * ridge - 0.25f * (1.0f - edge);
        if (ridge < 0.28f) k *= 0.55f;  // deep fissures
        return Shade(base, k);
    });
    // Drawn after the bark and reaching 1 px inside it, so this line covers the join with the
    // wood.
    c.FillRing(kCentre, inner - 1.0f, inner + 1.5f, Hex(0x1E120A, 0.55f));
}

void SkinKit::MetalBand(Canvas& c, float inner, float outer, Color metal) {
    // The gradient spans the square around the outer circle, which puts the plain metal colour on
    // the diagonal through the centre.
    Vec2 tl{kCentre.x - outer, kCentre.y - outer}, br{kCentre.x + outer, kCentre.y + outer};
    c.FillRing(kCentre, inner, outer, Paint::Linear(tl, br, {{0.0f, Tint(metal, 0.45f)}, {0.5f, metal}, {1.0f, Shade(metal, 0.45f)}}));
    float w = outer - inner;
    // The glint scales with the band, while the edge lines below stay 1.5 px wide. A 20 px band
    // gets its glint from 6 to 3.6 px inside the outer edge.
    c.FillRing(kCentre, outer - w * 0.3f, outer - w * 0.18f, Hex(0xFFFFFF, 0.22f));
    c.FillRing(kCentre, inner, inner + 1.5f, Hex(0x000000, 0.45f));
    c.FillRing(kCentre, outer - 1.5f, outer, Hex(0x000000, 0.35f));
}

void SkinKit::Rivet(Canvas& c, Vec2 p, float size, Color metal) {
    // The shadow goes down first, shifted to the lower right, so the head leaves just a crescent
    // of it showing.
    c.FillCircle({p.x + size * 0.2f, p.y + size * 0.3f}, size * 1.1f, Hex(0x000000, 0.45f));
    c.FillCircle(p, size, Paint::Radial({p.x - size * 0.4f, p.y - size * 0.4f}, size * 1.6f,
                                        {{0.0f, Tint(metal, 0.7f)}, {0.4f, metal}, {1.0f, Shade(metal, 0.4f)}}));
}

void SkinKit::Rivets(Canvas& c, float ringRadius, int count, float size, Color metal, float startDeg) {
    for (int i = 0; i < count; ++i) Rivet(c, Polar(ringRadius, startDeg + 360.0f * float(i) / float(count)), size, metal);
}

void SkinKit::Spikes(Canvas& c, int count, float baseRadius, float tipRadius, float halfWidthDeg, Color metal,
                     float startDeg) {
    for (int i = 0; i < count; ++i) {
        float a = startDeg + 360.0f * float(i) / float(count);
        Vec2 left = Polar(baseRadius, a + halfWidthDeg), right = Polar(baseRadius, a - halfWidthDeg);
        // `mid` sits 4 px further in than the base corners and is the point where the two faces
        // meet.
        Vec2 mid = Polar(baseRadius - 4.0f, a), tip = Polar(tipRadius, a);
        // Lit and shaded faces make each spike read as a pyramid.
        bool litLeft = std::sin((a - 135.0f) * engine::kDegToRad) < 0.0f;
        Color lit = Tint(metal, 0.35f), dark = Shade(metal, 0.55f);
        c.FillPolygon({left, tip, mid}, litLeft ? lit : dark);
        c.FillPolygon({mid, tip, right}, litLeft ? dark : lit);
        c.StrokePolyline({left, tip, right}, 1.6f, false, Hex(0x0A0A0A, 0.6f));
    }
}

Contour SkinKit::Taper(const std::vector<Vec2>& path, float startWidth, float endWidth) {
    Contour left, right;
    size_t n = path.size();
    for (size_t i = 0; i < n; ++i) {
        // The direction at a point comes from its two neighbours; at the ends the point itself
        // stands in for the missing one.
        Vec2 a = path[i > 0 ? i - 1 : 0], b = path[i + 1 < n ? i + 1 : n - 1];
        Vec2 d = b - a;
        // The floor avoids dividing by zero when neighbouring points coincide.
        float len = std::max(1e-4f, d.Length());
        Vec2 normal{-d.y / len, d.x / len};
        float t = n > 1 ? float(i) / float(n - 1) : 0.0f;
        // Half the width goes to each side. From 0.4 to 4 over three points, the middle is 2.2
        // wide, so it is offset by 1.1 each way.
        float w = 0.5f * (startWidth + (endWidth - startWidth) * t);
        left.push_back(path[i] + normal * w);
        right.push_back(path[i] - normal * w);
    }
    // Walking back along the right side turns the two edges into one closed loop. An empty path
    // gives an empty contour.
    for (size_t i = n; i-- > 0;) left.push_back(right[i]);
    return left;
}

void SkinKit::Cracks(Canvas& c, ArtRandom& rng, int count, float fromRadius, float toRadius, Color dark, Color lip,
                     float width) {
    for (int i = 0; i < count; ++i) {
        float a = rng.Range(0.0f, 360.0f);
        // Starts fall in the inner half of the range: 40 to 200 gives starts between 40 and 120,
        // and the length is whatever remains to toRadius.
        float r0 = rng.Range(fromRadius, (fromRadius + toRadius) * 0.5f);
        std::vector<Vec2> path = CrackPath(rng, Polar(r0, a), a + rng.Range(-15.0f, 15.0f), toRadius - r0, 24.0f);
        std::vector<Vec2> lipPath = path;
        for (Vec2& p : lipPath) p = p + Vec2{1.3f, 1.3f};
        // The shifted lip must be filled before the dark crack, which then covers all but a sliver
        // on the lower right.
        c.FillPolygon(Taper(lipPath, 0.5f, width * 0.9f), lip);
        c.FillPolygon(Taper(path, 0.4f, width), dark);
        // Chance is asked before the size test, so even a short path uses up a draw. Changing the
        // draws here alters every later crack from the same generator.
        if (rng.Chance(0.6f) && path.size() > 4) {  // a side branch
            Vec2 from = path[path.size() / 2];
            std::vector<Vec2> branch = CrackPath(rng, from, a + rng.Range(30.0f, 60.0f) * (rng.Chance(0.5f) ? 1.0f : -1.0f),
                                                 (toRadius - r0) * 0.3f, 30.0f);
            c.FillPolygon(Taper(branch, width * 0.5f, 0.3f), dark);
        }
    }
}

void SkinKit::Finish(Canvas& c, float highlight, float shade, float radius) {
    // The caller's blend mode is put back at the end, so Finish can be called in any mode.
    Blend before = c.GetBlend();
    c.SetBlend(Blend::Atop);
    // Light from the upper left: a soft glow there, a gentle shade toward the lower right.
    Vec2 light{kCentre.x - 0.35f * kRadiusPx, kCentre.y - 0.4f * kRadiusPx};
    float inv = 1.0f / (1.55f * kRadiusPx);
    c.FillCircle(kCentre, float(kSizePx) * 0.5f, [=](float x, float y) {
        // Both branches reach zero opacity at t = 0.45, about 172 px from the light, so glow and
        // shade meet without an edge. Full shade would come at about 381 px.
        float t = Distance(x, y, light) * inv;
        if (t < 0.45f) return Color{1.0f, 1.0f, 1.0f, highlight * (1.0f - t / 0.45f)};
        return Color{0.0f, 0.0f, 0.0f, shade * std::min(1.0f, (t - 0.45f) / 0.55f)};
    });
    // A radius of zero skips both the rim shadow and the outline. Otherwise the shadow grows over
    // the last tenth: for 246 it starts at 221.4 and reaches 0.3 opacity at the rim.
    if (radius > 0.0f) {
        float soft = radius * 0.1f;
        c.FillRing(kCentre, radius - soft, radius + 2.0f, [=](float x, float y) {
            float t = std::clamp((Distance(x, y) - (radius - soft)) / soft, 0.0f, 1.0f);
            return Color{0.0f, 0.0f, 0.0f, 0.3f * t};
        });
        c.FillRing(kCentre, radius - 2.2f, radius + 1.0f, Hex(0x120C08, 0.6f));
    }
    c.SetBlend(before);
}

}  // namespace art
