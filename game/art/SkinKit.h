#pragma once
#include <vector>

#include "game/art/ArtRandom.h"
#include "game/art/Canvas.h"
#include "game/art/ColorMath.h"

namespace art {

// Shared geometry and recurring details of the target skins. Every skin is drawn on a
// kSizePx square canvas with its disc at kCentre, radius kRadiusPx (a hair under the
// image's half width so the anti-aliased rim and the blurred shadow stay inside).
class SkinKit {
public:
    static constexpr int kSizePx = 512;
    static constexpr float kRadiusPx = 246.0f;
    static constexpr engine::Vec2 kCentre{256.0f, 256.0f};

    // Point at `radius` from the centre, angle in degrees counter-clockwise from +x
    // (screen y is down, so positive angles go up on screen).
    static engine::Vec2 Polar(float radius, float angleDeg, engine::Vec2 centre = kCentre);
    static float Distance(float x, float y, engine::Vec2 centre = kCentre);
    // Angle of (x, y) around the centre, degrees 0..360 counter-clockwise on screen.
    static float AngleDeg(float x, float y, engine::Vec2 centre = kCentre);

    // Regular polygon / star outline (alternating outer and inner radius when inner > 0).
    static Contour Star(engine::Vec2 centre, int points, float outer, float inner, float rotationDeg);
    // Closed outline whose radius wobbles with noise (rocks, icing, chips).
    static Contour Blob(engine::Vec2 centre, float radius, float wobble, int samples, float seed);
    // A crack: jagged polyline from `from` heading `angleDeg` (screen degrees) for `length` px.
    static std::vector<engine::Vec2> CrackPath(ArtRandom& rng, engine::Vec2 from, float angleDeg, float length,
                                               float jitter);

    // Outline of a path widening (or narrowing) from startWidth to endWidth.
    static Contour Taper(const std::vector<engine::Vec2>& path, float startWidth, float endWidth);

    // Concentric growth rings of a cut log. light/dark are early and late wood; ring
    // spacing in pixels; centre is the pith (slightly off the disc centre looks natural).
    static void WoodRings(Canvas& c, float radius, engine::Vec2 pith, Color light, Color dark, float spacingPx,
                          float wobblePx, float seed);
    // Bark around a log: rough angular streaks between inner and outer radius.
    static void Bark(Canvas& c, float inner, float outer, Color base, float seed);
    // A bevelled metal band between two radii (light from the top left).
    static void MetalBand(Canvas& c, float inner, float outer, Color metal);
    // Round rivet heads spaced evenly on a circle.
    static void Rivets(Canvas& c, float ringRadius, int count, float size, Color metal, float startDeg = 0.0f);
    static void Rivet(Canvas& c, engine::Vec2 p, float size, Color metal);
    // Sharp triangular spikes around the rim, from baseRadius out to tipRadius.
    static void Spikes(Canvas& c, int count, float baseRadius, float tipRadius, float halfWidthDeg, Color metal,
                       float startDeg = 0.0f);
    // Cracks running outward, widening as they go, with a light lip on one side.
    static void Cracks(Canvas& c, ArtRandom& rng, int count, float fromRadius, float toRadius, Color dark,
                       Color lip, float width);

    // Dome lighting over everything drawn so far (keeps the silhouette), plus a soft inner
    // shadow at the rim and a dark outline that separates the target from the background.
    static void Finish(Canvas& c, float highlight = 0.12f, float shade = 0.28f, float radius = kRadiusPx);
};

}  // namespace art
