#include "game/art/RewardArt.h"

#include <cmath>

#include "game/art/Canvas.h"
#include "game/art/ColorMath.h"
#include "game/art/Paint.h"

namespace art {
namespace {

using engine::Vec2;

engine::SpriteRef ToSprite(const char* name, const Canvas& canvas) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    sprite->image = canvas.ToImage();
    sprite->pixelsPerUnit = 128.0f;
    sprite->pivot = {0.5f, 0.5f};
    return sprite;
}

constexpr engine::Color kGoldLight = Hex(0xffe27a);
constexpr engine::Color kGold = Hex(0xf2b632);
constexpr engine::Color kGoldDark = Hex(0xa8680f);
constexpr engine::Color kWoodLight = Hex(0xb9713a);
constexpr engine::Color kWood = Hex(0x8a4b22);
constexpr engine::Color kWoodDark = Hex(0x54280f);

Paint GoldDown(float y0, float y1) {
    return Paint::Linear({0, y0}, {0, y1}, {{0, kGoldLight}, {0.55f, kGold}, {1, kGoldDark}});
}

// A gold band of the chest: a bar with a lighter top edge and two rivets.
void Band(Canvas& c, float x, float y0, float y1) {
    c.FillRoundRect({x, 0.5f * (y0 + y1)}, 11, 0.5f * (y1 - y0), 4, 0, GoldDown(y0, y1));
    c.FillCircle({x, y0 + 12}, 3.5f, Hex(0xfff3c0));
    c.FillCircle({x, y1 - 12}, 3.5f, Hex(0xfff3c0));
}

Canvas Chest() {
    Canvas c(220, 196);
    c.FillEllipse({110, 184}, 96, 10, 0, Hex(0x000000, 0.28f));
    // Body, then the domed lid over it.
    c.FillRoundRect({110, 128}, 96, 50, 12, 0,
                    Paint::Linear({0, 78}, {0, 178}, {{0, kWoodLight}, {0.6f, kWood}, {1, kWoodDark}}));
    for (float y : {112.0f, 146.0f}) c.FillRect(18, y, 202, y + 2.5f, Hex(0x3d1c08, 0.45f));
    c.FillRoundRect({110, 62}, 98, 36, 30, 0,
                    Paint::Linear({0, 26}, {0, 98}, {{0, Tint(kWoodLight, 0.2f)}, {0.7f, kWood}, {1, kWoodDark}}));
    c.FillRoundRect({110, 44}, 80, 8, 8, 0, Hex(0xffffff, 0.18f));  // sheen on the dome
    // Gold trim along the seam and the bottom, bands over lid and body.
    c.FillRoundRect({110, 92}, 100, 8, 4, 0, GoldDown(84, 100));
    c.FillRoundRect({110, 174}, 98, 6, 3, 0, GoldDown(168, 180));
    Band(c, 52, 28, 178);
    Band(c, 168, 28, 178);
    // The lock plate with its keyhole.
    c.FillRoundRect({110, 104}, 22, 26, 7, 0, GoldDown(78, 130));
    c.FillRoundRect({110, 104}, 17, 21, 5, 0, Paint::Linear({0, 84}, {0, 126}, {{0, kGold}, {1, kGoldLight}}));
    c.FillCircle({110, 99}, 5.5f, kWoodDark);
    c.FillRoundRect({110, 110}, 2.5f, 8, 2, 0, kWoodDark);
    return c;
}

Canvas Glow() {
    Canvas c(256, 256);
    const Vec2 centre{128, 128};
    c.SetBlend(Blend::Add);
    const int rays = 12;
    for (int i = 0; i < rays; ++i) {
        float a0 = (float(i) + 0.0f) * 6.2831853f / rays, a1 = a0 + 0.24f;
        Contour ray = {centre, {centre.x + 128 * std::cos(a0), centre.y + 128 * std::sin(a0)},
                       {centre.x + 128 * std::cos(a1), centre.y + 128 * std::sin(a1)}};
        Canvas layer(256, 256);
        layer.FillPolygon(ray, Paint::Radial(centre, 128, {{0, Hex(0xfff1a8, 0.55f)}, {1, Hex(0xffd24a, 0.0f)}}));
        c.Draw(layer, 0, 0);
    }
    c.FillCircle(centre, 100, Paint::Radial(centre, 100, {{0, Hex(0xfff6c8, 0.85f)}, {1, Hex(0xffc940, 0.0f)}}));
    return c;
}

Canvas Lock() {
    Canvas c(96, 112);
    c.FillRing({48, 44}, 20, 30, Paint::Linear({0, 14}, {0, 60}, {{0, Hex(0xe6e9f2)}, {1, Hex(0x8b93a8)}}));
    c.FillRoundRect({48, 78}, 40, 30, 9, 0,
                    Paint::Linear({0, 48}, {0, 108}, {{0, kGoldLight}, {0.5f, kGold}, {1, kGoldDark}}));
    c.FillRoundRect({48, 60}, 34, 4, 3, 0, Hex(0xffffff, 0.35f));
    c.FillCircle({48, 74}, 7, Hex(0x5a3a0c));
    c.FillRoundRect({48, 86}, 3, 9, 2, 0, Hex(0x5a3a0c));
    return c;
}

Canvas Bubble() {
    Canvas c(150, 150);
    const Vec2 centre{75, 75};
    c.FillCircle(centre, 72, Paint::Radial({62, 52}, 100, {{0, Hex(0x4d5c86)}, {1, Hex(0x1f2740)}}));
    c.FillRing(centre, 66, 72, Paint::Linear({0, 3}, {0, 147}, {{0, Hex(0x8fa3d9)}, {1, Hex(0x2c3658)}}));
    return c;
}

}  // namespace

std::vector<engine::SpriteRef> RewardArt::Build() {
    return {ToSprite("chest_closed", Chest()), ToSprite("reward_glow", Glow()), ToSprite("ui_lock", Lock()),
            ToSprite("ui_bubble", Bubble())};
}

}  // namespace art
