/*
 * Draws the six power-up icons and wraps them as sprites. Build makes one sprite per role and
 * leaves the painting to a callback; that callback runs Paint, which lays a tile in the role's
 * colours and puts the role's picture on top. The helpers work in canvas pixels around kC, with
 * fixed offsets that suit the 160 px size, so changing kSizePx means revisiting them. A role is an
 * index from 0 to kRoleCount - 1 and picks the name, the colours and the picture alike.
 */
#include "game/art/PowerUpIcons.h"

#include <cmath>

#include "game/art/Canvas.h"
#include "game/art/ColorMath.h"
#include "game/art/PickupArt.h"

namespace art {
namespace {

using engine::Vec2;

constexpr float kC = PowerUpIcons::kSizePx / 2.0f;  // centre, pixels
constexpr float kTwoPi = 6.2831853f;

// The table below is indexed by role, so its order must match the switch in Paint.
struct RoleLook {
    std::uint32_t light, dark;
};
// Second chance red, continue green, gift violet, coin gold, apples orange, experience blue.
constexpr RoleLook kLooks[PowerUpIcons::kRoleCount] = {
    {0xFF6B7A, 0xB01E3A}, {0x6EE08A, 0x1E8A46}, {0xC48BFF, 0x6A2FB8},
    {0xFFD45A, 0xC07A10}, {0xFFA45A, 0xC2461A}, {0x6FC3FF, 0x1F5FC2},
};

// A rounded tile with a dark rim, a gradient face and a soft gloss on its upper half.
void Tile(Canvas& c, const RoleLook& look) {
    // Sizes are half extents: 74 makes a 148 px tile that leaves 6 px free on each side. The
    // shadow uses 3 px of that below.
    c.FillRoundRect({kC, kC + 3}, 74, 74, 34, 0, Hex(0x000000, 0.35f));  // drop shadow
    c.FillRoundRect({kC, kC}, 74, 74, 34, 0, Shade(Hex(look.dark), 0.7f));
    // The face is 5 px smaller on every side than the dark shape under it, and that difference is
    // the visible rim.
    c.FillRoundRect({kC, kC}, 69, 69, 30, 0,
                    Paint::Linear({kC, 10}, {kC, 150}, {{0.0f, Hex(look.light)}, {1.0f, Hex(look.dark)}}));
    c.SetBlend(Blend::Atop);
    // The gloss covers y 10 to 66, so it ends above the tile's middle at 80.
    c.FillEllipse({kC, 38}, 62, 28, 0, Hex(0xFFFFFF, 0.22f));
    c.SetBlend(Blend::Over);
}

// Traces the well-known parametric heart curve. In curve units it is 32 wide, with the notch at y
// = 5 (t = 0) and the point at y = -17 (half way round), so a scale of 2.9 makes it about 93 px
// wide.
Contour Heart(Vec2 centre, float scale) {
    Contour pts;
    for (int i = 0; i < 72; ++i) {
        float t = float(i) / 72.0f * kTwoPi;
        float x = 16.0f * std::pow(std::sin(t), 3.0f);
        float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        // The curve has y pointing up and the canvas has it pointing down, hence the minus.
        pts.push_back({centre.x + x * scale, centre.y - y * scale});
    }
    return pts;
}

// An arc with an arrow head at its end; angles in degrees, y down.
void ArcArrow(Canvas& c, Vec2 centre, float r, float fromDeg, float toDeg, float width, Color color) {
    std::vector<Vec2> arc;
    for (int i = 0; i <= 24; ++i) {
        float a = (fromDeg + (toDeg - fromDeg) * float(i) / 24.0f) * engine::kDegToRad;
        arc.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    c.StrokePolyline(arc, width, false, color);
    float a = toDeg * engine::kDegToRad;
    Vec2 tip{centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
    // The sweep's direction is taken from the order of the two angles, so an arc across 0 degrees
    // needs an end above 360 or a start below 0.
    float dir = toDeg > fromDeg ? 1.0f : -1.0f;
    Vec2 along{-std::sin(a) * dir, std::cos(a) * dir};  // tangent, in the arc's direction
    Vec2 out{std::cos(a), std::sin(a)};
    float h = width * 1.6f;
    // The head's base is centred on the arc's end and its point lies h beyond it, so the arrow
    // reaches past toDeg. A width of 7 gives h = 11.2 and a base of 22.4 px.
    c.FillPolygon({tip + along * h, tip + out * h, tip - out * h}, color);
}

// The triangle reaches further right of the centre (0.65) than left (0.45), which puts its visual
// weight close to the given centre.
void PlayTriangle(Canvas& c, Vec2 centre, float size, Color color) {
    c.FillPolygon({{centre.x - size * 0.45f, centre.y - size * 0.6f},
                   {centre.x + size * 0.65f, centre.y},
                   {centre.x - size * 0.45f, centre.y + size * 0.6f}},
                  color);
}

// The two bars overlap in the middle, so a translucent colour would show a denser square there.
void Plus(Canvas& c, Vec2 centre, float half, float width, Color color) {
    c.FillRoundRect(centre, half, width / 2, width / 2, 0, color);
    c.FillRoundRect(centre, width / 2, half, width / 2, 0, color);
}

void SecondChance(Canvas& c) {
    Vec2 centre{kC, kC + 4};
    c.FillPolygon(Heart(centre + Vec2{0, 3}, 2.9f), Hex(0x5A0010, 0.45f));
    c.FillPolygon(Heart(centre, 2.9f),
                  Paint::Radial({kC - 14, kC - 12}, 60, {{0.0f, Hex(0xFFFFFF)}, {1.0f, Hex(0xFFD2DA)}}));
    // The arc runs clockwise from the left over the top and round to 470, which is 110 degrees,
    // leaving a 90 degree gap at the lower left. Passing 110 instead would reverse the arrow and
    // sweep just that gap.
    ArcArrow(c, centre + Vec2{0, -2}, 22, 200, 470, 7, Hex(0xC8243F));
}

void ExtraContinue(Canvas& c) {
    c.FillCircle({kC, kC + 3}, 48, Hex(0x0A4020, 0.4f));
    c.FillCircle({kC, kC}, 48, Paint::Radial({kC - 14, kC - 16}, 70, {{0.0f, Hex(0xFFFFFF)}, {1.0f, Hex(0xD8F5DF)}}));
    PlayTriangle(c, {kC + 4, kC}, 44, Hex(0x1E8A46));
    c.FillCircle({kC + 40, kC - 38}, 19, Hex(0xFFFFFF));
    Plus(c, {kC + 40, kC - 38}, 12, 6, Hex(0x1E8A46));
}

void GiftBox(Canvas& c, Vec2 centre, float half, Color box, Color ribbon) {
    c.FillRoundRect(centre + Vec2{0, 3}, half, half * 0.8f, 5, 0, Hex(0x200040, 0.4f));
    c.FillRoundRect(centre, half, half * 0.8f, 5, 0, box);
    // The lid is centred on the body's top edge and is 10% wider, so with half = 30 it overhangs
    // by 3 px on each side.
    c.FillRoundRect(centre - Vec2{0, half * 0.8f}, half * 1.1f, half * 0.22f, 4, 0, Shade(box, 1.15f));
    c.FillRect(centre.x - half * 0.16f, centre.y - half, centre.x + half * 0.16f, centre.y + half * 0.8f, ribbon);
    c.FillEllipse({centre.x - half * 0.32f, centre.y - half * 1.12f}, half * 0.34f, half * 0.2f, 20, ribbon);
    c.FillEllipse({centre.x + half * 0.32f, centre.y - half * 1.12f}, half * 0.34f, half * 0.2f, -20, ribbon);
}

void DoubleGift(Canvas& c) {
    GiftBox(c, {kC - 22, kC + 2}, 30, Hex(0xE9DBFF), Hex(0xFF5A8A));
    // Drawn second so that this box stands in front of the first.
    GiftBox(c, {kC + 24, kC + 22}, 32, Hex(0xFFFFFF), Hex(0xFFB400));
}

void Clover(Canvas& c, Vec2 centre, float r, Color color) {
    for (int i = 0; i < 4; ++i) {
        float a = (45.0f + 90.0f * float(i)) * engine::kDegToRad;
        // Neighbouring leaf centres are about 0.78 r apart and each leaf is r across, so the
        // leaves overlap into one shape.
        Vec2 leaf = centre + Vec2{std::cos(a), std::sin(a)} * (r * 0.55f);
        c.FillCircle(leaf, r * 0.5f, color);
    }
    c.StrokeLine(centre, centre + Vec2{r * 0.5f, r * 1.1f}, r * 0.22f, color);
}

void LuckyCoin(Canvas& c) {
    Canvas coin = PickupArt::Coin();
    // Draw takes whole pixels for the top left corner. An 80 px coin lands at (32, 44), left of
    // and below the middle, which makes room for the badge at the upper right.
    c.Draw(coin, int(kC - coin.Width() / 2.0f) - 8, int(kC - coin.Height() / 2.0f) + 4);
    c.FillCircle({kC + 34, kC - 34}, 27, Hex(0xFFFFFF));
    Clover(c, {kC + 34, kC - 38}, 17, Hex(0x2E9E3E));
}

void VideoApples(Canvas& c) {
    Canvas apple = PickupArt::Apple();
    c.Draw(apple, int(kC - apple.Width() / 2.0f) - 8, int(kC - apple.Height() / 2.0f) + 2);
    c.FillRoundRect({kC + 36, kC + 38}, 26, 19, 7, 0, Hex(0x000000, 0.35f));
    c.FillRoundRect({kC + 36, kC + 36}, 26, 19, 7, 0, Hex(0xFFFFFF));
    PlayTriangle(c, {kC + 38, kC + 36}, 20, Hex(0xC2461A));
}

Contour Star(Vec2 centre, float outer, float inner) {
    Contour pts;
    for (int i = 0; i < 10; ++i) {
        // With y down, -90 degrees puts the first, outer point at the top; outer and inner points
        // then alternate every 36 degrees.
        float a = (-90.0f + 36.0f * float(i)) * engine::kDegToRad;
        float r = i % 2 == 0 ? outer : inner;
        pts.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return pts;
}

void DoubleExperience(Canvas& c) {
    Vec2 centre{kC - 8, kC + 6};
    c.FillPolygon(Star(centre + Vec2{0, 3}, 50, 22), Hex(0x08204A, 0.45f));
    c.FillPolygon(Star(centre, 50, 22),
                  Paint::Radial({kC - 18, kC - 10}, 60, {{0.0f, Hex(0xFFF6C0)}, {1.0f, Hex(0xFFC83A)}}));
    for (int i = 0; i < 2; ++i) {
        // The chevrons sit at y = 50 and 70. Their middle point is 16 px above their ends, so they
        // point up.
        float y = kC - 30 + 20.0f * float(i);
        std::vector<Vec2> chevron{{kC + 24, y + 12}, {kC + 40, y - 4}, {kC + 56, y + 12}};
        c.StrokePolyline(chevron, 8, false, Hex(0xFFFFFF));
    }
}

}  // namespace

std::string PowerUpIcons::Name(int role) { return "item_" + std::to_string(role); }

Canvas PowerUpIcons::Paint(int role) {
    Canvas c(kSizePx, kSizePx);
    // The colour lookup has no default as the switch has, so role must already be in range here.
    Tile(c, kLooks[role]);
    switch (role) {
        case 0: SecondChance(c); break;
        case 1: ExtraContinue(c); break;
        case 2: DoubleGift(c); break;
        case 3: LuckyCoin(c); break;
        case 4: VideoApples(c); break;
        default: DoubleExperience(c); break;
    }
    return c;
}

// Sprites come back in role order, so the element at index 3 is item_3. The callback copies role
// because it runs after the loop has ended, and the size stated here must equal that of the canvas
// Paint makes.
std::vector<engine::SpriteRef> PowerUpIcons::Build() {
    std::vector<engine::SpriteRef> sprites;
    for (int role = 0; role < kRoleCount; ++role) {
        // Painted when first drawn.
        auto sprite = engine::Sprite::Painted(Name(role), kSizePx, kSizePx, 128.0f,
                                              [role] { return Paint(role).ToImage(); });
        sprite->pivot = {0.5f, 0.5f};
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

}  // namespace art
