/*
 * Turns a knife design into the polygons its blade is painted from. For each shape, Make supplies
 * two functions of t, the x of the left and of the right side, and Build samples them from the
 * guard (t = 0) to the tip (t = 1) to form the outline, edge, bevel, ridge and extent together.
 * Widths scale with the design's half width and heights with its length, while a few offsets are
 * plain pixels. On one-edged blades the left side is the cutting edge and the right side the
 * spine.
 */
#include "game/art/BladeShapes.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

using engine::Vec2;

// Quarter-ellipse ease: 1 at u = 0 falling to 0 at u = 1, round at the end like a blade's belly.
float Belly(float u) { return std::sqrt(std::max(0.0f, 1.0f - u * u)); }

// Progress of t through [from, to], held at 0 before it and at 1 after, so a curve can act on one
// stretch of the blade only: Remap(0.9, 0.8, 1.0) is 0.5. The two bounds must differ.
float Remap(float t, float from, float to) { return std::clamp((t - from) / (to - from), 0.0f, 1.0f); }

// Y falls as t grows because image rows count downwards: with baseY 150 and len 100, t = 0.25 is
// row 125.
struct Frame {
    float cx, baseY, len;
    float Y(float t) const { return baseY - t * len; }
};

// Samples left(t) and right(t) from the base (t = 0) to the tip (t = 1) into an outline.
// The base is pushed 3 px into the guard so no seam shows between blade and fittings.
template <class L, class R>
BladeOutline Build(const Frame& f, int samples, bool symmetric, const L& left, const R& right) {
    BladeOutline b;
    b.symmetric = symmetric;
    std::vector<Vec2> lp, rp;
    for (int i = 0; i <= samples; ++i) {
        float t = float(i) / float(samples);
        float y = i == 0 ? f.baseY + 3.0f : f.Y(t);
        lp.push_back({left(t), y});
        rp.push_back({right(t), y});
    }
    // Up the left side and back down the right makes one loop; 40 samples give 82 points.
    b.outline = lp;
    for (int i = samples; i >= 0; --i) b.outline.push_back(rp[i]);
    b.edge = lp;
    b.left = 1e9f;
    b.right = -1e9f;
    for (Vec2 p : b.outline) {
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
    }
    // The lit part: the left half of a two-edged blade, or a strip along a single edge.
    for (int i = 0; i <= samples; ++i) b.bevel.push_back(lp[i]);
    // The 0.45 limit keeps the strip inside a narrowing blade: a span of 20 gives an inset of 3.5
    // px, a span of 4 only 1.8. Half the span, for two-edged blades, lands on the centre line.
    for (int i = samples; i >= 0; --i) {
        float span = rp[i].x - lp[i].x;
        float inset = symmetric ? 0.5f * span : std::min(3.5f, 0.45f * span);
        b.bevel.push_back({lp[i].x + inset, lp[i].y});
    }
    // One-edged blades leave with an empty ridge. The line skips the base point pushed into the
    // guard and ends at t = 0.9, before the sides close in.
    if (symmetric) {
        for (int i = 1; i < samples; ++i) {
            float t = float(i) / float(samples);
            if (t > 0.9f) break;
            b.ridge.push_back({0.5f * (lp[i].x + rp[i].x), lp[i].y});
        }
    }
    return b;
}

}  // namespace

// The outline is straight between samples, so the count passed to Build must suit the finest
// detail of the shape: 24 is plenty for straight sides, saw teeth take 120.
BladeOutline BladeShapes::Make(const KnifeDesign& d, float cx, float baseY) {
    Frame f{cx, baseY, d.bladeLength};
    float hw = d.bladeHalfWidth;
    switch (d.shape) {
        case BladeShape::Classic: {
            // With cx = 20 and hw = 10 the tip is at 24.5. Belly(0) is 1, so the edge stays at 10
            // up to t = 0.45 and the spine at 30 up to t = 0.8; both then round in to 24.5.
            float tip = cx + hw * 0.45f;
            return Build(f, 40, false,
                [=](float t) { return tip - (tip - (cx - hw)) * Belly(Remap(t, 0.45f, 1.0f)); },
                [=](float t) { return tip + (cx + hw - tip) * Belly(Remap(t, 0.8f, 1.0f)); });
        }
        // An exponent below 1 makes the sides bulge: halfway up, the half width is 0.59 hw instead
        // of the 0.5 of a straight taper.
        case BladeShape::Dagger:
            return Build(f, 40, true,
                [=](float t) { return cx - hw * std::pow(1.0f - t, 0.75f); },
                [=](float t) { return cx + hw * std::pow(1.0f - t, 0.75f); });
        case BladeShape::Tanto: {
            float tip = cx + hw * 0.8f;
            BladeOutline b = Build(f, 40, false,
                [=](float t) {
                    if (t < 0.8f) return cx - hw;
                    return cx - hw + (tip - (cx - hw)) * Remap(t, 0.8f, 1.0f);
                },
                [=](float t) { return cx + hw - (cx + hw - tip) * Remap(t, 0.9f, 1.0f); });
            // Build gives a one-edged blade no ridge, so the slanted line below the point is set
            // here, 1 px inside both sides.
            b.ridge = {{cx - hw + 1.0f, f.Y(0.8f)}, {cx + hw - 1.0f, f.Y(0.86f)}};
            return b;
        }
        // The spine side starts at 0.3 hw and widens to 0.9 hw by t = 0.06, leaving a narrow neck
        // at the guard.
        case BladeShape::Cleaver:
            return Build(f, 40, false,
                [=](float t) { return t < 0.93f ? cx - hw : cx - hw + 2.0f * hw * Remap(t, 0.93f, 1.0f); },
                [=](float t) { return t < 0.06f ? cx + hw * 0.3f + hw * 0.6f * Remap(t, 0.0f, 0.06f) : cx + hw * 0.9f; });
        case BladeShape::Kunai:
            return Build(f, 40, true,
                [=](float t) {
                    // Both pieces give 1 at t = 0.25, so the flare from 0.3 hw runs into the taper
                    // without a step. The right side repeats this formula and must change with it.
                    float w = t < 0.25f ? 0.3f + 0.7f * std::sin(1.5707964f * t / 0.25f)
                                        : 1.0f - std::pow(Remap(t, 0.25f, 1.0f), 1.25f);
                    return cx - hw * w;
                },
                [=](float t) {
                    float w = t < 0.25f ? 0.3f + 0.7f * std::sin(1.5707964f * t / 0.25f)
                                        : 1.0f - std::pow(Remap(t, 0.25f, 1.0f), 1.25f);
                    return cx + hw * w;
                });
        case BladeShape::Serrated: {
            float tip = cx + hw * 0.45f;
            return Build(f, 120, false,
                [=](float t) { return tip - (tip - (cx - hw)) * Belly(Remap(t, 0.5f, 1.0f)); },
                [=](float t) {
                    float base = tip + (cx + hw - tip) * Belly(Remap(t, 0.8f, 1.0f));
                    if (t < 0.08f || t > 0.68f) return base;
                    // Each tooth spans 1/26 of the length, about 4.6 of the 120 samples. It juts
                    // out 2.8 px where phase is 0 and slopes back to the plain spine before the
                    // next one starts.
                    float phase = std::fmod((t - 0.08f) * 26.0f, 1.0f);  // saw teeth on the spine
                    return base + 2.8f * (1.0f - phase);
                });
        }
        case BladeShape::Curved: {
            // The centre line drifts from cx + 3.5 at the guard to cx - 4.5 at the tip, and the
            // spine side gets only 0.55 of the width, which bends the blade towards its edge.
            auto centre = [=](float t) { return cx + 3.5f - 8.0f * t * t; };
            auto width = [=](float t) { return hw * Belly(Remap(t, 0.35f, 1.0f)); };
            return Build(f, 40, false,
                [=](float t) { return centre(t) - width(t); },
                [=](float t) { return centre(t) + width(t) * 0.55f; });
        }
        case BladeShape::Sword: {
            BladeOutline b = Build(f, 40, true,
                [=](float t) { return cx - hw * (1.0f - Remap(t, 0.86f, 1.0f)); },
                [=](float t) { return cx + hw * (1.0f - Remap(t, 0.86f, 1.0f)); });
            // Replaces the sampled ridge with a straight fuller that stops before the point begins
            // at t = 0.86.
            b.ridge = {{cx, f.Y(0.03f)}, {cx, f.Y(0.8f)}};
            return b;
        }
        case BladeShape::Bowie: {
            float tip = cx + hw * 0.1f;
            return Build(f, 48, false,
                [=](float t) { return tip - (tip - (cx - hw)) * Belly(Remap(t, 0.4f, 1.0f)); },
                [=](float t) {
                    if (t < 0.62f) return cx + hw * 0.85f;
                    // The power above 1 hollows the clip: halfway along it, only 0.33 of the
                    // distance to the tip's x is left.
                    return tip + (cx + hw * 0.85f - tip) * std::pow(1.0f - Remap(t, 0.62f, 1.0f), 1.6f);
                });
        }
        case BladeShape::Stiletto:
            return Build(f, 24, true,
                [=](float t) { return cx - hw * (1.0f - t); },
                [=](float t) { return cx + hw * (1.0f - t); });
        case BladeShape::Machete: {
            float spine = cx + hw * 0.55f;
            return Build(f, 48, false,
                [=](float t) {
                    // Widens from 0.55 hw to the full hw at t = 0.82, which is exactly the corner
                    // where the rounded end takes over.
                    float edge = cx - hw * (0.55f + 0.45f * Remap(t, 0.0f, 0.82f));
                    if (t < 0.82f) return edge;
                    float corner = cx - hw;
                    return spine - (spine - corner) * Belly(Remap(t, 0.82f, 1.0f));
                },
                [=](float) { return spine; });
        }
        case BladeShape::Wavy: {
            // The sway fades with 1 - t and the width reaches 0 at t = 1, so the wave still ends
            // in a point at cx.
            auto centre = [=](float t) { return cx + 2.4f * std::sin(t * 14.0f) * (1.0f - t); };
            auto width = [=](float t) { return hw * 0.95f * (1.0f - std::pow(t, 1.6f)); };
            return Build(f, 64, true,
                [=](float t) { return centre(t) - width(t); },
                [=](float t) { return centre(t) + width(t); });
        }
        case BladeShape::Leaf: {
            // Narrow at the guard, widest below the middle, a long point.
            auto width = [=](float t) {
                // The rounded angle can land just past pi, where the sine is slightly negative,
                // and pow of a negative base with exponent 0.8 is NaN.
                float s = std::max(0.0f, std::sin(3.1415927f * (0.15f + 0.85f * t)));  // 0 at the tip, never below
                return hw * 1.1f * std::pow(s, 0.8f);
            };
            return Build(f, 48, true, [=](float t) { return cx - width(t); }, [=](float t) { return cx + width(t); });
        }
        case BladeShape::Falchion: {
            // The edge sweeps out towards a broad, clipped point; the spine stays straight.
            float spine = cx + hw * 0.6f, tip = cx + hw * 0.1f;
            return Build(f, 48, false,
                [=](float t) {
                    // The edge grows to 1.25 hw, so this blade is wider than its design's half
                    // width; the curve after t = 0.85 starts from that same 1.25.
                    float edge = cx - hw * (0.7f + 0.55f * Remap(t, 0.0f, 0.85f));
                    if (t < 0.85f) return edge;
                    return tip - (tip - (cx - hw * 1.25f)) * Belly(Remap(t, 0.85f, 1.0f));
                },
                [=](float t) { return t < 0.88f ? spine : spine - (spine - tip) * Remap(t, 0.88f, 1.0f); });
        }
        // The cubic keeps the lower blade nearly straight and saves the bend for the end: the
        // centre moves 1.4 px by t = 0.5 and 11 px by the tip.
        case BladeShape::Fang: {
            // A recurved blade whose point hooks over to the spine side.
            auto centre = [=](float t) { return cx - 2.5f + 11.0f * t * t * t; };
            auto width = [=](float t) { return hw * (1.0f - std::pow(t, 1.3f)); };
            return Build(f, 48, false,
                [=](float t) { return centre(t) - width(t); },
                [=](float t) { return centre(t) + width(t) * 0.45f; });
        }
        case BladeShape::Harpoon: {
            // A slim shaft, two barbs and a pointed head.
            auto width = [=](float t) {
                // In units of hw, the shaft is 0.35, swells to 1.2 at t = 0.7 and drops to 0.45 by
                // 0.73. There the head starts abruptly at 0.9 and tapers to 0.
                if (t < 0.55f) return hw * 0.35f;
                if (t < 0.7f) return hw * (0.35f + 0.85f * Remap(t, 0.55f, 0.7f));
                if (t < 0.73f) return hw * (1.2f - 0.75f * Remap(t, 0.7f, 0.73f));
                return hw * 0.9f * (1.0f - Remap(t, 0.73f, 1.0f));
            };
            return Build(f, 96, true, [=](float t) { return cx - width(t); }, [=](float t) { return cx + width(t); });
        }
    }
    // Reached only for a value outside the cases above; the outline is then empty.
    return {};
}

}  // namespace art
