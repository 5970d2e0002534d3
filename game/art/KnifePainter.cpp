/*
 * Paints one knife picture from a design, working from the back layer to the front. Render lays
 * out the vertical stack first: the blade hangs down from the fixed tip line, the pommel is
 * measured up from the fixed bottom line, and the grip fills what is left between them. One blade
 * outline is built per picture and shared by the glow and the blade so that they line up. Random
 * details and most noise offsets are seeded from the design id, so a design repaints the same way.
 * The canvas blend mode is shared state: a painter that changes it must set it back to Over before
 * it returns.
 */
#include "game/art/KnifePainter.h"

#include <algorithm>
#include <cmath>

#include "game/art/ArtRandom.h"
#include "game/art/ColorMath.h"
#include "game/art/NoiseField.h"

namespace art {

namespace {

using engine::Color;
using engine::Vec2;

constexpr Color kOutline = Hex(0x141418, 0.7f);
// Dark blades get a pale outline instead, or they would vanish against the night-blue field.
constexpr Color kLightOutline = Hex(0xD8E0F0, 0.6f);

// Only picks the outline colour in PaintBlade. A new metal with a near-black body has to be added
// here by hand.
bool DarkBlade(Metal m) { return m == Metal::Blackened || m == Metal::Neon || m == Metal::DarkSteel; }
constexpr float kOutlineWidthPx = 1.1f;

// Three tones of one material. LookOf and FittingLook fill them by position, so the order dark,
// mid, light must stay as it is.
struct MetalLook {
    Color dark, mid, light;
};

MetalLook LookOf(Metal m) {
    // There is no default case, so a compiler that checks enum switches can point out a metal that
    // was added without colours.
    switch (m) {
        case Metal::Steel: return {Hex(0x7E8893), Hex(0xBFC8D1), Hex(0xF2F6F9)};
        case Metal::DarkSteel: return {Hex(0x383E45), Hex(0x646D77), Hex(0xA9B2BB)};
        case Metal::Blued: return {Hex(0x1C3560), Hex(0x3C68A0), Hex(0x9CC2EA)};
        case Metal::Bronze: return {Hex(0x6A4420), Hex(0xAE7838), Hex(0xE8BE7C)};
        case Metal::Copper: return {Hex(0x6E3018), Hex(0xBA6236), Hex(0xF4A47A)};
        case Metal::Damascus: return {Hex(0x4C525A), Hex(0x9AA2AB), Hex(0xDCE2E8)};
        case Metal::Blackened: return {Hex(0x151518), Hex(0x2E2E34), Hex(0x75757F)};
        case Metal::Titanium: return {Hex(0x4A3A7A), Hex(0x3A8AB0), Hex(0xD8B850)};
        case Metal::Gold: return {Hex(0x8A5E0E), Hex(0xD8A62A), Hex(0xFFF2A8)};
        case Metal::Fire: return {Hex(0x8A1606), Hex(0xEA5218), Hex(0xFFE05A)};
        // Ice and crystal are slightly see-through, which lets the glow painted beneath them tint
        // the blade.
        case Metal::Ice: return {Hex(0x3F7FB0, 0.9f), Hex(0xA6DAF0, 0.9f), Hex(0xF4FFFF, 0.95f)};
        case Metal::Crystal: return {Hex(0x5E2494, 0.92f), Hex(0xB866DE, 0.92f), Hex(0xFAD4FF, 0.95f)};
        case Metal::Jade: return {Hex(0x145234), Hex(0x35A06C), Hex(0xA6EEC8)};
        case Metal::Neon: return {Hex(0x1A1A2C), Hex(0x34344E), Hex(0x5A5A7A)};
    }
    return {};
}

// Fittings (guard, pommel) are brass, steel or black on ordinary knives and gold on fancy ones.
MetalLook FittingLook(const KnifeDesign& d) {
    // Bronze blades take gold fittings as well. For the rest the id decides: id 4 is a copper
    // knife, 4 % 3 = 1, so its fittings are brass.
    if (d.Fancy() || d.metal == Metal::Bronze) return LookOf(Metal::Gold);
    switch (d.id % 3) {
        case 0: return {Hex(0x6E7780), Hex(0xAEB6BE), Hex(0xEEF2F5)};
        case 1: return {Hex(0x7A5A1C), Hex(0xC49A42), Hex(0xF4DC8C)};
        default: return {Hex(0x18181C), Hex(0x38383F), Hex(0x8A8A96)};
    }
}

// Vertical gradient used by guards, caps and other small metal parts.
Paint FittingPaint(const MetalLook& m, float top, float bottom) {
    // The gradient is in canvas coordinates, so callers pass the top and bottom of the part
    // itself; other values would leave it in a single tone.
    return Paint::Linear({0, top}, {0, bottom}, {{0.0f, m.light}, {0.45f, m.mid}, {1.0f, m.dark}});
}

// Runs from light at 0 through mid at 0.5 to dark at 1, so 0.75 is halfway between mid and dark.
// Nothing is clamped here: callers keep u within 0..1.
Color Ramp3(const MetalLook& m, float u) {
    return u < 0.5f ? Mix(m.light, m.mid, u * 2.0f) : Mix(m.mid, m.dark, (u - 0.5f) * 2.0f);
}

// Painted as a larger outline disc, then the stone, then a small highlight. Gradient and highlight
// both sit up and to the left, matching the light on rivets and ball pommels.
void PaintGem(Canvas& c, Vec2 centre, float r, Color color) {
    c.FillCircle(centre, r + 0.8f, kOutline);
    c.FillCircle(centre, r, Paint::Radial({centre.x - r * 0.3f, centre.y - r * 0.3f}, r * 1.3f,
                                          {{0.0f, Tint(color, 0.6f)}, {0.5f, color}, {1.0f, Shade(color, 0.45f)}}));
    c.FillCircle({centre.x - r * 0.35f, centre.y - r * 0.35f}, r * 0.3f, Hex(0xFFFFFF, 0.85f));
}

void PaintRivet(Canvas& c, Vec2 p, const MetalLook& m) {
    c.FillCircle(p, 1.9f, Hex(0x101010, 0.6f));
    c.FillCircle(p, 1.5f, Paint::Radial({p.x - 0.5f, p.y - 0.5f}, 2.0f, {{0.0f, m.light}, {1.0f, m.dark}}));
}

}  // namespace

// For id 0 the blade is 102 px long, so baseY is 105. The 9 px bolster puts handleTop at 113, the
// 4 px cap puts handleBottom at 185, and the grip gets the remaining 72 px.
Canvas KnifePainter::Render(const KnifeDesign& d) {
    Canvas c(kWidthPx, kHeightPx);
    float baseY = kTipY + d.bladeLength;
    BladeOutline blade = BladeShapes::Make(d, kCentreX, baseY);
    // The grip starts 1 px under the guard so that no gap shows at the joint. Without a guard the
    // max stops it from starting above the blade's base.
    float handleTop = baseY + std::max(0.0f, GuardThickness(d) - 1.0f);
    float handleBottom = kBottomY - PommelHeight(d);

    // The order matters: the glow must lie behind everything, the pommel covers the end of the
    // grip, and the guard comes last to hide where blade and grip meet.
    PaintAura(c, d, blade);
    PaintHandle(c, d, handleTop, handleBottom);
    PaintPommel(c, d, handleBottom);
    PaintBlade(c, d, blade);
    PaintGuard(c, d, baseY);
    return c;
}

// Recolor changes a canvas in place, so it runs on a separate Canvas and the caller's picture
// stays usable.
Canvas KnifePainter::Shadow(const Canvas& knife) {
    Canvas s = knife;
    s.Recolor(Hex(0x0A0A14), 0.55f);
    return s;
}

// Space the guard takes below the blade's base. Render places the grip with it and PaintGuard
// places the gradient and gem with it, so a change to a guard's drawn size needs a matching change
// here.
float KnifePainter::GuardThickness(const KnifeDesign& d) {
    switch (d.guard) {
        case GuardStyle::None: return 0.0f;
        case GuardStyle::Bar: return 5.0f;
        case GuardStyle::Crescent: return 6.0f;
        case GuardStyle::Disc: return 6.0f;
        case GuardStyle::Bolster: return 9.0f;
        case GuardStyle::Winged: return 6.0f;
    }
    return 0.0f;
}

// Room reserved under the grip, to be kept in step with PaintPommel. A ring reserves 13 px:
// handleBottom is 176, the ring's centre 182.5, and its 6.8 px rim ends at 189.3, still inside the
// 192 px image.
float KnifePainter::PommelHeight(const KnifeDesign& d) {
    switch (d.pommel) {
        case PommelStyle::None: return 0.0f;
        case PommelStyle::Cap: return 4.0f;
        case PommelStyle::Ring: return 13.0f;
        case PommelStyle::Ball: return 8.0f;
        case PommelStyle::Gem: return 8.0f;
    }
    return 0.0f;
}

// Fire, ice, crystal and neon blades glow: a blurred copy of the blade behind it.
void KnifePainter::PaintAura(Canvas& c, const KnifeDesign& d, const BladeOutline& blade) {
    Color glow;
    switch (d.metal) {
        case Metal::Fire: glow = Hex(0xFF7A1A, 0.9f); break;
        case Metal::Ice: glow = Hex(0x9AE6FF, 0.8f); break;
        case Metal::Crystal: glow = Hex(0xE080FF, 0.8f); break;
        case Metal::Neon: glow = WithAlpha(d.accentColor, 0.9f); break;
        default: return;
    }
    // The glow is blurred on a canvas of its own, because blurring the target would smear whatever
    // is already on it.
    Canvas aura(c.Width(), c.Height());
    aura.FillPolygon(blade.outline, glow);
    aura.Blur(2.5f);
    c.Draw(aura, 0, 0, 1.0f);
    if (d.metal != Metal::Fire) return;
    // Tongues of flame licking up both sides of the blade, peeking out behind it.
    ArtRandom rng(std::uint64_t(d.id) * 7u + 1u);
    float baseY = kTipY + d.bladeLength;
    for (int i = 0; i < 7; ++i) {
        // Flames climb in steps of 12% of the blade, alternating right and left. On a 100 px blade
        // the roots go from y = 95 up to y = 23, and a 20 px flame at the last root just reaches
        // the tip line at 3.
        float y = baseY - 8.0f - float(i) * d.bladeLength * 0.12f;
        bool right = i % 2 == 0;
        // The root sits 1 px inside the blade's extent, so the blade painted later covers it. The
        // lean factor mirrors the shape so that the flame bends outward on either side.
        float x = right ? blade.right - 1.0f : blade.left + 1.0f;
        float lean = right ? 1.0f : -1.0f;
        float h = rng.Range(12.0f, 20.0f), w = rng.Range(3.0f, 4.5f);
        Contour flame = {{x - w, y}, {x + lean * w * 0.9f, y - h * 0.45f}, {x + lean * 2.5f, y - h}, {x + w, y}, {x, y + w * 0.6f}};
        c.FillPolygon(flame, Paint::Linear({x, y}, {x, y - h}, {{0.0f, Hex(0xFFE060)}, {0.5f, Hex(0xFF8A20)}, {1.0f, Hex(0xE03A10, 0.6f)}}));
    }
}

void KnifePainter::PaintBlade(Canvas& c, const KnifeDesign& d, const BladeOutline& blade) {
    const NoiseField& noise = NoiseField::Shared();
    MetalLook m = LookOf(d.metal);
    // The span is at least 1 because the body shader divides by it.
    float left = blade.left, span = std::max(1.0f, blade.right - blade.left);
    // Shifts the noise lookup per knife, so two knives of one metal don't show the same grain.
    float seed = float(d.id) * 17.0f;

    // 1. Body: darker toward the spine, with brushed streaks or the metal's own pattern.
    c.FillPolygon(blade.outline, [&](float x, float y) {
        float u = std::clamp((x - left) / span, 0.0f, 1.0f);
        // Uses only the 0.35 to 0.95 part of the ramp, which leaves the lightest tone for the
        // bevel.
        Color base = Ramp3(m, 0.35f + 0.6f * u);
        // Noise that varies quickly across and slowly along the blade turns into long vertical
        // streaks.
        float streak = noise.Signed(x * 4.0f + seed, y * 0.2f);
        switch (d.metal) {
            case Metal::Damascus: {
                // Slanted sine stripes, bent by noise into the wavy layers of the metal. The band
                // runs from -1 to 1, so the mix stays between 0.05 and 0.95.
                float band = std::sin(y * 0.5f + x * 0.9f + 9.0f * noise.Signed(x * 1.5f + seed, y * 0.4f));
                return Mix(m.dark, m.light, 0.5f + 0.45f * band);
            }
            case Metal::Titanium: {
                // A colour cycle that repeats every 70 px and slants with u. At y = 35 and u = 0,
                // h is 0.5, about halfway from b to g. The last third leads back to a, so the
                // repeat shows no hard seam.
                float h = std::fmod(y / 70.0f + u * 0.4f + 10.0f, 1.0f);
                Color a = Hex(0x6A48B0), b = Hex(0x2E96C8), g = Hex(0xE0C050);
                Color col = h < 0.33f ? Mix(a, b, h * 3.0f) : h < 0.66f ? Mix(b, g, (h - 0.33f) * 3.0f) : Mix(g, a, (h - 0.66f) * 3.0f);
                return Shade(col, 1.1f - 0.3f * u);
            }
            case Metal::Fire: {
                // Hottest on the left, with noise making the edge flicker. With u = 0.25 and no
                // noise, heat is 0.75, halfway between mid and light.
                float heat = std::clamp(1.0f - u + 0.35f * noise.Signed(x * 2.0f + seed, y * 0.25f), 0.0f, 1.0f);
                return heat > 0.5f ? Mix(m.mid, m.light, (heat - 0.5f) * 2.0f) : Mix(m.dark, m.mid, heat * 2.0f);
            }
            case Metal::Crystal: {
                // Pixels with the same index share one hashed tone, which gives flat slanted
                // facets 11 px high. At y = 50, u = 0 falls in facet 4 and u = 0.2 in facet 5.
                int facet = int(std::floor(y / 11.0f + u * 2.5f));
                float f = ArtRandom::Hash01(facet, d.id, 5);
                return Ramp3(m, 0.15f + 0.7f * f);
            }
            case Metal::Jade: {
                float marble = noise.Sample(x * 3.0f + seed, y * 0.6f);
                return Mix(m.dark, m.light, 0.25f + 0.6f * marble * (1.0f - 0.5f * u));
            }
            default:
                return Shade(base, 1.0f + 0.08f * streak);
        }
    });

    // 2. The lit bevel along the edge (or the left half of a two-edged blade).
    c.SetBlend(Blend::Atop);
    // Under Atop, paint shows only where the canvas already has coverage, so the bevel and the
    // details after it cannot mark empty background.
    Color lit = d.metal == Metal::Neon ? WithAlpha(d.accentColor, 0.95f) : WithAlpha(m.light, 0.8f);
    c.FillPolygon(blade.bevel, lit);
    if (d.metal == Metal::Neon) {
        c.StrokePolyline(blade.edge, 1.4f, false, Hex(0xFFFFFF, 0.9f));
    }
    if (d.metal == Metal::Ice) {
        ArtRandom rng(std::uint64_t(d.id) * 31u);
        for (int i = 0; i < 5; ++i) {
            // The outline's first point serves as the blade's base. Scratch ends are picked within
            // the full width, so near a narrowing tip they may miss the blade, where Atop holds
            // them back.
            float y0 = blade.outline.front().y - rng.Range(8.0f, d.bladeLength - 10.0f);
            Vec2 a{left + rng.Range(0.0f, span), y0}, b{left + rng.Range(0.0f, span), y0 - rng.Range(6.0f, 18.0f)};
            c.StrokeLine(a, b, 0.8f, Hex(0xFFFFFF, 0.7f));
        }
    }
    // 3. Ridge, fuller or engraving.
    if (!blade.ridge.empty()) {
        c.StrokePolyline(blade.ridge, d.shape == BladeShape::Sword ? 2.0f : 1.0f, false, WithAlpha(m.dark, 0.55f));
    }
    if (d.metal == Metal::Gold) {
        std::vector<Vec2> vine;
        // The vine starts 8 px above the base and covers 20 steps of 2.8%, or 56% of the blade,
        // swinging 2 px to either side of the middle.
        float baseY = blade.outline.front().y - 8.0f;
        for (int i = 0; i <= 20; ++i) {
            float y = baseY - float(i) * d.bladeLength * 0.028f;
            vine.push_back({0.5f * (blade.left + blade.right) + 2.0f * std::sin(float(i) * 1.3f), y});
        }
        c.StrokePolyline(vine, 0.9f, false, Hex(0x7A4E08, 0.7f));
    }
    // 4. A glint near the tip.
    c.SetBlend(Blend::Add);
    float tipY = kTipY + d.bladeLength * 0.25f;
    c.FillEllipse({0.5f * (blade.left + blade.right) - 1.5f, tipY}, 1.2f, 7.0f, 0.0f, Hex(0xFFFFFF, 0.35f));
    // Back to Over before the outline: half of its width lies outside the blade, and PaintGuard,
    // which runs next, expects normal blending.
    c.SetBlend(Blend::Over);
    // 5. Outline so the knife reads on any background.
    c.StrokePolyline(blade.outline, kOutlineWidthPx, true, DarkBlade(d.metal) ? kLightOutline : kOutline);
}

// y is the blade's base. Guards grow downward from it, while the tips of the crescent and winged
// styles rise above it beside the blade.
void KnifePainter::PaintGuard(Canvas& c, const KnifeDesign& d, float y) {
    if (d.guard == GuardStyle::None) return;
    MetalLook m = FittingLook(d);
    float t = GuardThickness(d);
    Paint paint = FittingPaint(m, y - 3.0f, y + t);
    float cx = kCentreX;
    // The cap keeps a bar inside the 40 px image. A half-width of 8.5 gives 15.5, but a cleaver's
    // 14 would give 21 and is held at 17, or 17.8 with the outline.
    float reach = std::min(17.0f, d.bladeHalfWidth + 7.0f);
    switch (d.guard) {
        case GuardStyle::Bar:
            c.FillRoundRect({cx, y + 2.5f}, reach + 0.8f, 3.3f, 2.5f, 0.0f, kOutline);
            c.FillRoundRect({cx, y + 2.5f}, reach, 2.5f, 2.0f, 0.0f, paint);
            break;
        case GuardStyle::Disc:
            c.FillEllipse({cx, y + 3.0f}, 14.0f, 4.2f, 0.0f, kOutline);
            c.FillEllipse({cx, y + 3.0f}, 13.0f, 3.4f, 0.0f, paint);
            c.FillCircle({cx - 8.0f, y + 3.0f}, 1.0f, WithAlpha(m.dark, 0.8f));
            c.FillCircle({cx + 8.0f, y + 3.0f}, 1.0f, WithAlpha(m.dark, 0.8f));
            break;
        case GuardStyle::Bolster: {
            // A bolster follows the width of the grip rather than the blade: 5.6 becomes 7.2.
            float hx = d.handleHalfWidth + 1.6f;
            c.FillRoundRect({cx, y + 4.5f}, hx + 0.8f, 5.3f, 2.0f, 0.0f, kOutline);
            c.FillRoundRect({cx, y + 4.5f}, hx, 4.5f, 1.5f, 0.0f, paint);
            c.FillRect(cx - hx, y + 7.0f, cx + hx, y + 8.0f, WithAlpha(m.dark, 0.6f));
            break;
        }
        case GuardStyle::Crescent:
        case GuardStyle::Winged: {
            Contour shape;
            bool winged = d.guard == GuardStyle::Winged;
            int n = 16;
            // The two rims run in opposite directions so that they join into one closed loop that
            // doesn't cross itself.
            for (int i = 0; i <= n; ++i) {  // lower rim, left to right
                float s = -1.0f + 2.0f * float(i) / float(n);
                // The lift raises the ends and leaves the middle in place. fabs is needed because
                // pow with a negative base and a fractional exponent gives NaN.
                float lift = winged ? 6.0f * std::pow(std::fabs(s), 1.5f) : 5.0f * s * s;
                shape.push_back({cx + 16.0f * s, y + 5.5f - lift});
            }
            for (int i = n; i >= 0; --i) {  // upper rim, right to left
                float s = -1.0f + 2.0f * float(i) / float(n);
                float lift = winged ? 9.0f * std::pow(std::fabs(s), 1.2f) : 5.5f * s * s;
                shape.push_back({cx + 15.0f * s, y + 0.5f - lift});
            }
            c.FillPolygon(shape, paint);
            c.StrokePolyline(shape, kOutlineWidthPx, true, kOutline);
            break;
        }
        case GuardStyle::None:
            break;
    }
    if (d.Fancy()) PaintGem(c, {cx, y + t * 0.5f}, 2.4f, d.accentColor);
}

void KnifePainter::PaintHandle(Canvas& c, const KnifeDesign& d, float top, float bottom) {
    const NoiseField& noise = NoiseField::Shared();
    float cx = kCentreX, hh = d.handleHalfWidth, len = bottom - top;
    bool grooves = d.handle == HandleStyle::Plastic;
    Contour shape;
    int n = 30;
    // Half the grip's width at s, from 0 at the top to 1 at the bottom. It swells from 0.92 to
    // 1.02 of hh in the middle. Plastic grips lose up to 1.1 px in four finger grooves; the sine
    // is zero at 0.08 and 0.62, so the grooves begin and end without a step.
    auto halfAt = [&](float s) {
        float w = hh * (0.92f + 0.1f * std::sin(3.1415927f * s));
        if (grooves && s > 0.08f && s < 0.62f) w -= 1.1f * std::fabs(std::sin((s - 0.08f) * 3.1415927f * 4.0f / 0.54f));
        return w;
    };
    for (int i = 0; i <= n; ++i) {
        float s = float(i) / float(n);
        shape.push_back({cx - halfAt(s), top + s * len});
    }
    for (int i = n; i >= 0; --i) {
        float s = float(i) / float(n);
        shape.push_back({cx + halfAt(s), top + s * len});
    }
    Color base = d.handleColor, accent = d.accentColor;
    float seed = float(d.id) * 13.0f;
    c.FillPolygon(shape, [&](float x, float y) {
        float across = (x - cx) / hh;  // -1..1
        // Brightest a little left of centre, at across = -0.35, and falling off to both sides so
        // the flat shape looks round. The right edge would drop to about 0.17 and is held at 0.55.
        float light = std::clamp(1.08f - 0.5f * (across + 0.35f) * (across + 0.35f), 0.55f, 1.15f);
        Color col = base;
        switch (d.handle) {
            case HandleStyle::Wood:
                col = Shade(base, 0.86f + 0.16f * std::sin(x * 1.7f + 6.0f * noise.Signed(x * 0.7f + seed, y * 0.1f)));
                break;
            case HandleStyle::Leather: {
                // A dark 1.1 px seam every 6 px, slanted by the x term like a wound strip.
                float band = std::fmod(y + 0.7f * (x - cx) + 100.0f, 6.0f);
                col = Shade(base, band < 1.1f ? 0.55f : 0.95f + 0.05f * noise.Signed(x * 5.0f, y * 5.0f));
                break;
            }
            case HandleStyle::Cord: {
                // Two cords cross over the grip each period, leaving a dark diamond of
                // the under-wrap between them, like a wrapped sword hilt.
                float v = std::fmod(y - top + 100.0f, 8.0f) / 8.0f;  // 0..1 along one period
                float u = std::fabs(x - cx) / hh;                    // 0 centre .. 1 side
                // A diamond around the middle of the period: 4.4 of its 8 px on the centre line,
                // closing at about 0.61 of the half-width.
                bool gap = std::fabs(v - 0.5f) * 2.0f + u * 0.9f < 0.55f;
                if (gap) {
                    col = Hex(0x1A1410);
                } else {
                    // Flips at the centre line and again at mid-period, so the brighter cord
                    // changes sides and the two seem to weave.
                    bool first = (v < 0.5f) == (x < cx);  // which cord is on top here
                    float twist = std::fmod(y + (first ? x : -x) + 100.0f, 2.6f) < 0.7f ? 0.7f : 1.0f;
                    col = Shade(accent, (first ? 1.0f : 0.78f) * twist);
                }
                break;
            }
            case HandleStyle::Plastic:
                break;
            case HandleStyle::Bone:
                col = Shade(Hex(0xE6DDC4), 0.9f + 0.1f * noise.Signed(x * 3.0f + seed, y * 0.8f));
                if (noise.Sample(x * 9.0f + seed, y * 9.0f) > 0.86f) col = Hex(0x8A7A5A);
                break;
            case HandleStyle::Rings:
                // The 100 keeps fmod's input positive for edge pixels just above top, and it also
                // sets the phase. At y = top the value is 4, so the grip opens with 1 px of base,
                // then 3 px of accent, then 5 px of base.
                col = std::fmod(y - top + 100.0f, 8.0f) < 5.0f ? base : Shade(accent, 0.9f);
                break;
            case HandleStyle::Metal: {
                // The parity of two crossing diagonal counts makes a tilted checkerboard. This
                // style ignores the design's handle colour.
                bool knurl = (int(std::floor((y + x) / 2.5f)) + int(std::floor((y - x + 100.0f) / 2.5f))) % 2 == 0;
                col = knurl ? Hex(0x9AA3AC) : Hex(0x5E6770);
                break;
            }
        }
        // Shading comes last, so all materials get the same roundness.
        return Shade(col, light);
    });
    if (d.handle == HandleStyle::Plastic) {
        c.SetBlend(Blend::Atop);
        c.FillRect(cx - hh * 0.55f, top, cx - hh * 0.15f, bottom, Hex(0xFFFFFF, 0.25f));
        c.SetBlend(Blend::Over);
    }
    c.StrokePolyline(shape, kOutlineWidthPx, true, kOutline);
    MetalLook fit = FittingLook(d);
    for (int i = 0; i < d.rivets; ++i) {
        // Spaces rivets evenly about the middle: one sits at 0.5, two at 0.29 and 0.71, three at
        // 0.21, 0.5 and 0.79.
        float s = (float(i) + 0.7f) / (float(d.rivets) + 0.4f);
        PaintRivet(c, {cx, top + s * len}, fit);
    }
}

void KnifePainter::PaintPommel(Canvas& c, const KnifeDesign& d, float handleBottom) {
    MetalLook m = FittingLook(d);
    float cx = kCentreX;
    switch (d.pommel) {
        case PommelStyle::None:
            break;
        case PommelStyle::Cap: {
            float hx = d.handleHalfWidth + 0.8f;
            c.FillRoundRect({cx, handleBottom + 1.0f}, hx + 0.8f, 3.8f, 2.5f, 0.0f, kOutline);
            c.FillRoundRect({cx, handleBottom + 1.0f}, hx, 3.0f, 2.0f, 0.0f, FittingPaint(m, handleBottom - 2.0f, handleBottom + 4.0f));
            break;
        }
        case PommelStyle::Ring: {
            Vec2 centre{cx, handleBottom + 6.5f};
            // The outline ring is wider on both rims, so a dark line shows inside and outside the
            // metal while the hole stays open.
            c.FillRing(centre, 3.0f, 6.8f, kOutline);
            c.FillRing(centre, 3.6f, 6.1f, FittingPaint(m, handleBottom, handleBottom + 13.0f));
            break;
        }
        case PommelStyle::Ball:
        case PommelStyle::Gem: {
            Vec2 centre{cx, handleBottom + 3.5f};
            c.FillCircle(centre, 5.2f, kOutline);
            c.FillCircle(centre, 4.4f, Paint::Radial({cx - 1.5f, centre.y - 1.5f}, 6.0f, {{0.0f, m.light}, {0.5f, m.mid}, {1.0f, m.dark}}));
            // The gem is set into the same ball. With its outline it is 3.2 px in radius, leaving
            // a 1.2 px metal rim.
            if (d.pommel == PommelStyle::Gem) PaintGem(c, centre, 2.4f, d.accentColor);
            break;
        }
    }
}

}  // namespace art
