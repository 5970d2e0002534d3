/*
 * Draws round medallion pictures and a burst of light rays from plain shapes, wrapped as sprites
 * that are painted later. Build stores one painting closure per sprite; when a picture's closure
 * runs, Paint picks a scene function by number, lets it draw on a disc-shaped scene canvas and
 * lays the result into a gold rim on a second canvas. The scene functions rely on Paint having set
 * the Atop blend, since some of their shapes reach past the disc. Later shapes cover earlier ones,
 * so the order of calls is the depth order.
 */
#include "game/art/ChallengeArt.h"

#include <cmath>
#include <functional>
#include <memory>

#include "game/art/Canvas.h"
#include "game/art/ColorMath.h"

namespace art {
namespace {

using engine::Vec2;

constexpr float kC = ChallengeArt::kSizePx / 2.0f;  // centre, pixels
constexpr float kSceneRadius = 80.0f;
constexpr float kRimOuter = 94.0f;
constexpr float kTwoPi = 6.2831853f;

// The scene's sky: a vertical gradient over the whole disc.
void Sky(Canvas& c, std::uint32_t top, std::uint32_t bottom) {
    c.FillCircle({kC, kC}, kSceneRadius,
                 Paint::Linear({kC, kC - kSceneRadius}, {kC, kC + kSceneRadius},
                               {{0.0f, Hex(top)}, {1.0f, Hex(bottom)}}));
}

// Tiers start 0.15, 0.40 and 0.65 of the height above the foot and each rises 0.42, so they
// overlap and the tip ends at 1.07 times the height, about 75 pixels for a height of 70.
void Pine(Canvas& c, Vec2 foot, float height, Color color) {
    float w = height * 0.42f;
    c.FillRect(foot.x - 3, foot.y - height * 0.18f, foot.x + 3, foot.y, Hex(0x4A2E1A));
    for (int tier = 0; tier < 3; ++tier) {
        float base = foot.y - height * (0.15f + 0.25f * float(tier));
        float half = w * (1.0f - 0.22f * float(tier));
        c.FillPolygon({{foot.x - half, base}, {foot.x + half, base}, {foot.x, base - height * 0.42f}},
                      Shade(color, 1.0f + 0.12f * float(tier)));
    }
}

void TimberTrail(Canvas& c) {
    Sky(c, 0x8FD3F5, 0xE7F6D5);
    c.FillCircle({kC + 38, kC - 40}, 16, Hex(0xFFE38A));  // sun
    c.FillEllipse({kC - 30, kC + 70}, 110, 60, 0, Hex(0x5FAE4E));  // far hill
    c.FillEllipse({kC + 50, kC + 80}, 100, 55, 0, Hex(0x4C9A41));
    // The trail winds from the front towards the hills.
    std::vector<Vec2> path;
    // As t goes from 0 to 1 the path climbs from y 186, past the disc's edge at 180, to y 116,
    // while the sway shrinks from 26 to 10.4 pixels.
    for (int i = 0; i <= 24; ++i) {
        float t = float(i) / 24.0f;
        path.push_back({kC + 26.0f * std::sin(t * 5.0f) * (1.0f - 0.6f * t), kC + 86 - 70 * t});
    }
    // Segments are stroked one by one because the width changes, from 22 pixels at the front to
    // about 6.8 at the far end.
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        float t = float(i) / float(path.size());
        c.StrokeLine(path[i], path[i + 1], 22.0f * (1.0f - 0.75f * t), Hex(0xC99A5B));
    }
    Pine(c, {kC - 52, kC + 30}, 70, Hex(0x2F7D3A));
    Pine(c, {kC - 22, kC + 14}, 50, Hex(0x3A8C44));
    Pine(c, {kC + 50, kC + 36}, 78, Hex(0x2A6F34));
}

void SawmillRush(Canvas& c) {
    Sky(c, 0xFFB35C, 0xD9531E);
    // Speed lines behind the blade.
    for (int i = 0; i < 4; ++i) {
        float y = kC - 42 + 26 * float(i);
        c.StrokeLine({kC - 78, y}, {kC - 30, y}, 5, Hex(0xFFF0D0, 0.55f));
    }
    Vec2 centre{kC + 8, kC + 2};
    Contour blade;
    const int teeth = 16;
    // Each tooth takes 22.5 degrees: a root at radius 48, then a tip at radius 62 placed 70
    // percent of the way to the next root, so the teeth lean one way.
    for (int i = 0; i < teeth; ++i) {
        float a0 = float(i) / float(teeth) * kTwoPi;
        float a1 = (float(i) + 0.7f) / float(teeth) * kTwoPi;
        blade.push_back({centre.x + 48 * std::cos(a0), centre.y + 48 * std::sin(a0)});
        blade.push_back({centre.x + 62 * std::cos(a1), centre.y + 62 * std::sin(a1)});
    }
    c.FillPolygon(blade, Paint::Radial(centre, 62, {{0.0f, Hex(0xF4F7FA)}, {1.0f, Hex(0x8C98A6)}}));
    c.FillRing(centre, 30, 36, Hex(0x6C7886));
    c.FillCircle(centre, 14, Hex(0x3A4250));
    c.FillCircle(centre, 6, Hex(0xB9C2CC));
    // A curved glint shows the spin.
    std::vector<Vec2> arc;
    // Radius 42 keeps the 4 pixel stroke between the ring, which ends at 36, and the tooth roots
    // at 48.
    for (int i = 0; i <= 12; ++i) {
        float a = (200.0f + 70.0f * float(i) / 12.0f) * engine::kDegToRad;
        arc.push_back({centre.x + 42 * std::cos(a), centre.y + 42 * std::sin(a)});
    }
    c.StrokePolyline(arc, 4, false, Hex(0xFFFFFF, 0.8f));
}

void StormSeason(Canvas& c) {
    Sky(c, 0x2B3A67, 0x5B6C9E);
    for (int i = 0; i < 9; ++i) {
        float x = kC - 64 + 16 * float(i);
        c.StrokeLine({x, kC + 18 + 6 * float(i % 3)}, {x - 10, kC + 48 + 6 * float(i % 3)}, 3, Hex(0x9FC4FF, 0.8f));
    }
    const Color cloud = Hex(0xD9DEEA), shadow = Hex(0x9EA7BC);
    // These circles sit lower than the lit ones drawn next, so they show only as a darker
    // underside.
    for (Vec2 p : {Vec2{kC - 40, kC - 4}, Vec2{kC + 38, kC - 2}, Vec2{kC, kC - 6}})
        c.FillCircle(p + Vec2{0, 6}, 30, shadow);
    c.FillCircle({kC - 40, kC - 10}, 28, cloud);
    c.FillCircle({kC - 6, kC - 30}, 36, cloud);
    c.FillCircle({kC + 34, kC - 14}, 30, cloud);
    c.FillRoundRect({kC, kC + 2}, 64, 18, 18, 0, cloud);
    // The bolt comes last to stand in front of the cloud. Its tip at y 184 lies outside the disc
    // and is cut off by the blend.
    c.FillPolygon({{kC + 4, kC + 4}, {kC - 22, kC + 46}, {kC - 4, kC + 46}, {kC - 18, kC + 84},
                   {kC + 22, kC + 34}, {kC + 4, kC + 34}, {kC + 20, kC + 4}},
                  Hex(0xFFD93B));
}

void ElderGrove(Canvas& c) {
    Sky(c, 0x3B2B63, 0x2E8A7E);
    c.FillCircle({kC - 40, kC - 44}, 18, Hex(0xFFF4C8));  // moon
    // Shifted 10 pixels to the upper right, this circle leaves a crescent up to 12 pixels thick.
    c.FillCircle({kC - 32, kC - 50}, 16, Hex(0x4A3A78));  // its shadowed side
    for (Vec2 p : {Vec2{kC + 40, kC - 58}, Vec2{kC + 58, kC - 30}, Vec2{kC - 62, kC - 6}})
        c.FillCircle(p, 2.2f, Hex(0xFFFFFF, 0.9f));
    c.FillEllipse({kC, kC + 82}, 110, 34, 0, Hex(0x1F5E45));  // the ground
    // Trunk and roots.
    c.FillPolygon({{kC - 12, kC + 60}, {kC + 12, kC + 60}, {kC + 8, kC}, {kC - 8, kC}}, Hex(0x6B4427));
    c.FillPolygon({{kC - 12, kC + 60}, {kC - 34, kC + 66}, {kC - 8, kC + 48}}, Hex(0x5A381F));
    c.FillPolygon({{kC + 12, kC + 60}, {kC + 34, kC + 66}, {kC + 8, kC + 48}}, Hex(0x5A381F));
    const Color leaves = Hex(0x3FA65A), deep = Hex(0x2C7F45);
    for (Vec2 p : {Vec2{kC - 34, kC - 4}, Vec2{kC + 34, kC - 2}, Vec2{kC, kC - 8}}) c.FillCircle(p + Vec2{0, 6}, 30, deep);
    c.FillCircle({kC - 32, kC - 10}, 28, leaves);
    c.FillCircle({kC + 32, kC - 8}, 28, leaves);
    c.FillCircle({kC, kC - 34}, 34, Tint(leaves, 0.12f));
}

}  // namespace

std::string ChallengeArt::Name(int challenge) { return "challenge_" + std::to_string(challenge); }

Canvas ChallengeArt::Paint(int challenge) {
    Canvas scene(kSizePx, kSizePx);
    // This disc is the mask for the scene: it must be filled before the switch to Atop, which then
    // paints only where something already is.
    scene.FillCircle({kC, kC}, kSceneRadius, Hex(0xFFFFFF));
    scene.SetBlend(Blend::Atop);  // the picture stays inside its disc
    // Wraps any number onto a picture, negative ones too: -1 % 4 is -1, adding 4 gives 3, and the
    // second % brings sums of 4 or more back into range. A new picture needs its own case as well
    // as a higher count.
    switch (((challenge % kPictureCount) + kPictureCount) % kPictureCount) {
        case 0: TimberTrail(scene); break;
        case 1: SawmillRush(scene); break;
        case 2: StormSeason(scene); break;
        default: ElderGrove(scene); break;
    }
    scene.FillEllipse({kC, kC - 44}, 70, 34, 0, Hex(0xFFFFFF, 0.14f));  // gloss
    scene.SetBlend(Blend::Over);

    Canvas c(kSizePx, kSizePx);
    // With radius 96 and a shift of 4, the shadow's bottom just reaches the canvas edge at y 200;
    // anything larger would be cut off.
    c.FillCircle({kC, kC + 4}, kRimOuter + 2, Hex(0x000000, 0.35f));
    c.FillCircle({kC, kC}, kRimOuter,
                 art::Paint::Linear({kC, kC - kRimOuter}, {kC, kC + kRimOuter},
                                    {{0.0f, Hex(0xFFE27A)}, {0.5f, Hex(0xE5A526)}, {1.0f, Hex(0xA8661A)}}));
    // The ring starts one pixel inside the scene's edge and the scene is drawn over it, so no gold
    // shows between the two.
    c.FillRing({kC, kC}, kSceneRadius - 1, kSceneRadius + 4, Hex(0x6E3F10));
    c.Draw(scene, 0, 0);
    // Rivets around the rim.
    for (int i = 0; i < 12; ++i) {
        float a = float(i) / 12.0f * kTwoPi;
        Vec2 p{kC + 87 * std::cos(a), kC + 87 * std::sin(a)};
        c.FillCircle(p, 3.0f, Hex(0xFFF1B8));
    }
    return c;
}

Canvas ChallengeArt::Flare() {
    const float centre = kFlarePx / 2.0f, reach = kFlarePx / 2.0f;
    Canvas c(kFlarePx, kFlarePx);
    const int rays = 12;
    for (int i = 0; i < rays; ++i) {
        float a = float(i) / float(rays) * kTwoPi;
        // Rays are 30 degrees apart and half is 6.6, so each is 13.2 degrees wide. They reach the
        // canvas edge, where the gradient has faded to nothing and hides their ends.
        float half = kTwoPi / float(rays) * 0.22f;
        c.FillPolygon({{centre, centre},
                       {centre + reach * std::cos(a - half), centre + reach * std::sin(a - half)},
                       {centre + reach * std::cos(a + half), centre + reach * std::sin(a + half)}},
                      art::Paint::Radial({centre, centre}, reach,
                                         {{0.0f, Hex(0xFFFFFF, 0.9f)}, {1.0f, Hex(0xFFFFFF, 0.0f)}}));
    }
    c.FillCircle({centre, centre}, reach * 0.45f,
                 art::Paint::Radial({centre, centre}, reach * 0.45f,
                                    {{0.0f, Hex(0xFFFFFF, 0.8f)}, {1.0f, Hex(0xFFFFFF, 0.0f)}}));
    return c;
}

std::vector<engine::SpriteRef> ChallengeArt::Build() {
    std::vector<engine::SpriteRef> out;
    // Painted when first drawn.
    auto add = [&](std::string name, int px, std::function<Canvas()> paint) {
        // The closure owns its painter because it can run after Build has returned. The size is
        // stated before any pixels exist, so px has to equal the size of the canvas that paint
        // returns.
        auto sprite = engine::Sprite::Painted(std::move(name), px, px, 100.0f,
                                              [paint = std::move(paint)] { return paint().ToImage(); });
        sprite->pivot = {0.5f, 0.5f};
        out.push_back(std::move(sprite));
    };
    // The painter captures i by value, as the loop is over when it runs. Entry i of the result is
    // picture i, and the flare comes last.
    for (int i = 0; i < kPictureCount; ++i) add(Name(i), kSizePx, [i] { return Paint(i); });
    add("challenge_flare", kFlarePx, Flare);
    return out;
}

}  // namespace art
