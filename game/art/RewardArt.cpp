/*
 * Paints the sprites for rewards and upgrade cards. Each painter fills a fresh canvas from back to
 * front, and Build pairs it with a name and a size, while ToSprite puts off the painting until the
 * sprite is first drawn. Each size is therefore written twice, in Build and in the painter or its
 * arguments, and the two must agree. Gradients use canvas pixels and not positions within a shape,
 * so moving a shape means moving its gradient too.
 */
#include "game/art/RewardArt.h"

#include <cmath>
#include <functional>

#include "game/art/Canvas.h"
#include "game/art/ColorMath.h"
#include "game/art/Paint.h"

namespace art {
namespace {

using engine::Vec2;

// Painted when first drawn; `w` x `h` is the canvas `paint` makes.
engine::SpriteRef ToSprite(const char* name, int w, int h, std::function<Canvas()> paint) {
    // The painter is moved into the callback, which outlives this call.
    auto sprite = engine::Sprite::Painted(name, w, h, 128.0f, [paint = std::move(paint)] { return paint().ToImage(); });
    sprite->pivot = {0.5f, 0.5f};
    return sprite;
}

constexpr engine::Color kGoldLight = Hex(0xffe27a);
constexpr engine::Color kGold = Hex(0xf2b632);
constexpr engine::Color kGoldDark = Hex(0xa8680f);
constexpr engine::Color kWoodLight = Hex(0xb9713a);
constexpr engine::Color kWood = Hex(0x8a4b22);
constexpr engine::Color kWoodDark = Hex(0x54280f);

// Callers pass the top and bottom of the shape being filled, so that it shows the whole ramp from
// light to dark gold.
Paint GoldDown(float y0, float y1) {
    return Paint::Linear({0, y0}, {0, y1}, {{0, kGoldLight}, {0.55f, kGold}, {1, kGoldDark}});
}

// A gold band of the chest: a bar with a lighter top edge and two rivets.
void Band(Canvas& c, float x, float y0, float y1) {
    // The bar is 22 px wide. For y 28 to 178 its centre is 103 and its half height 75, with rivets
    // at 40 and 166.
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
    // The lid covers y 26 to 98 and the body starts at 78, so they overlap by 20 px. The trim at
    // 84 to 100 then hides the lid's lower edge.
    c.FillRoundRect({110, 62}, 98, 36, 30, 0,
                    Paint::Linear({0, 26}, {0, 98}, {{0, Tint(kWoodLight, 0.2f)}, {0.7f, kWood}, {1, kWoodDark}}));
    c.FillRoundRect({110, 44}, 80, 8, 8, 0, Hex(0xffffff, 0.18f));  // sheen on the dome
    // Gold trim along the seam and the bottom, bands over lid and body.
    c.FillRoundRect({110, 92}, 100, 8, 4, 0, GoldDown(84, 100));
    c.FillRoundRect({110, 174}, 98, 6, 3, 0, GoldDown(168, 180));
    // The bands come after the trim so that they cross over it, and before the lock plate.
    Band(c, 52, 28, 178);
    Band(c, 168, 28, 178);
    // The lock plate with its keyhole.
    c.FillRoundRect({110, 104}, 22, 26, 7, 0, GoldDown(78, 130));
    // This inner plate runs from darker to lighter gold, against the plate around it, which makes
    // it look sunken.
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
        // Rays start every 0.52 rad and are 0.24 rad wide, so slightly more than half of each step
        // stays open.
        float a0 = (float(i) + 0.0f) * 6.2831853f / rays, a1 = a0 + 0.24f;
        Contour ray = {centre, {centre.x + 128 * std::cos(a0), centre.y + 128 * std::sin(a0)},
                       {centre.x + 128 * std::cos(a1), centre.y + 128 * std::sin(a1)}};
        // Each ray is filled on a blank layer of its own and then drawn onto c, which is in Add
        // mode.
        Canvas layer(256, 256);
        layer.FillPolygon(ray, Paint::Radial(centre, 128, {{0, Hex(0xfff1a8, 0.55f)}, {1, Hex(0xffd24a, 0.0f)}}));
        c.Draw(layer, 0, 0);
    }
    // The core's alpha falls to zero at its 100 px edge, so it melts into the rays.
    c.FillCircle(centre, 100, Paint::Radial(centre, 100, {{0, Hex(0xfff6c8, 0.85f)}, {1, Hex(0xffc940, 0.0f)}}));
    return c;
}

Canvas Lock() {
    Canvas c(96, 112);
    // The shackle is a full ring covering y 14 to 74. The body drawn next starts at 48 and hides
    // the lower part, leaving an arch.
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
    // The gradient is centred up and to the left of the disc. The farthest edge is about 98 px
    // from that point, so a radius of 100 spreads the ramp over the whole bubble.
    c.FillCircle(centre, 72, Paint::Radial({62, 52}, 100, {{0, Hex(0x4d5c86)}, {1, Hex(0x1f2740)}}));
    c.FillRing(centre, 66, 72, Paint::Linear({0, 3}, {0, 147}, {{0, Hex(0x8fa3d9)}, {1, Hex(0x2c3658)}}));
    return c;
}

// A raised card: a lit rim, a face that darkens downwards, a soft sheen along the top.
Canvas Card(int w, int h, float radius, engine::Color rimTop, engine::Color rimBottom, engine::Color faceTop,
            engine::Color faceBottom) {
    Canvas c(w, h);
    const Vec2 centre{w * 0.5f, h * 0.5f};
    const float hx = w * 0.5f, hy = h * 0.5f;
    // The shadow ends at the canvas bottom while the rim ends 6 px higher, so a strip of shadow
    // shows below the card.
    c.FillRoundRect({centre.x, centre.y + 3}, hx - 1, hy - 3, radius, 0, Hex(0x000000, 0.35f));
    c.FillRoundRect({centre.x, centre.y - 2}, hx - 2, hy - 4, radius, 0,
                    Paint::Linear({0, 0}, {0, float(h)}, {{0, rimTop}, {1, rimBottom}}));
    // The face is inset 5 px from the rim at the sides and top and 3 px at the bottom. Its corner
    // radius is 5 smaller so that the curves stay parallel, which means radius must be above 5.
    c.FillRoundRect({centre.x, centre.y - 1}, hx - 7, hy - 8, radius - 5, 0,
                    Paint::Linear({0, 6}, {0, float(h) - 8}, {{0, faceTop}, {1, faceBottom}}));
    c.FillRoundRect({centre.x, 16}, hx - 22, 6, 6, 0, Hex(0xffffff, 0.07f));
    return c;
}

// A glowing outline that sits over a card while an upgrade is being chosen.
Canvas CardRing(int w, int h, float radius) {
    Canvas c(w, h);
    const Vec2 centre{w * 0.5f, h * 0.5f};
    // The glow has its own canvas so that the blur softens it alone and the outline stays sharp.
    Canvas glow(w, h);
    glow.FillRoundRect(centre, w * 0.5f - 4, h * 0.5f - 4, radius, 0, Hex(0xffd24a, 0.9f));
    // Erasing the inside leaves a band from 4 to 16 px in from the edge; the blur then softens
    // both of its sides.
    glow.SetBlend(Blend::Erase);
    glow.FillRoundRect(centre, w * 0.5f - 16, h * 0.5f - 16, radius - 10, 0, Hex(0xffffff));
    glow.Blur(4);
    c.Draw(glow, 0, 0);
    c.FillRoundRect(centre, w * 0.5f - 8, h * 0.5f - 8, radius, 0, Hex(0xffe27a));
    c.SetBlend(Blend::Erase);
    // This cuts the solid shape down to a 6 px outline and also clears the glow within it, so the
    // card underneath shows through.
    c.FillRoundRect(centre, w * 0.5f - 14, h * 0.5f - 14, radius - 6, 0, Hex(0xffffff));
    return c;
}

}  // namespace

// The ring sprite is 22 px larger than the card in both directions. Centred on the card, its
// outline runs from 3 px outside the card sprite's edge to 3 px inside.
std::vector<engine::SpriteRef> RewardArt::Build() {
    return {ToSprite("chest_closed", 220, 196, Chest),
            ToSprite("reward_glow", 256, 256, Glow),
            ToSprite("ui_lock", 96, 112, Lock),
            ToSprite("ui_bubble", 150, 150, Bubble),
            ToSprite("ui_card", 318, 236,
                     [] { return Card(318, 236, 30, Hex(0x56679e), Hex(0x2c3559), Hex(0x34406a), Hex(0x222a48)); }),
            ToSprite("ui_card_ring", 340, 258, [] { return CardRing(340, 258, 36); }),
            ToSprite("ui_chest_slot", 206, 196,
                     [] { return Card(206, 196, 30, Hex(0x6a55a8), Hex(0x33285c), Hex(0x2e2450), Hex(0x1d1736)); })};
}

}  // namespace art
