#include "game/art/ShopArt.h"

#include <cmath>
#include <functional>
#include <string>

#include "game/art/Canvas.h"
#include "game/art/ColorMath.h"

namespace art {
namespace {

using engine::Vec2;

// Painted when first drawn; `px` is the square canvas `paint` makes.
engine::SpriteRef Make(const std::string& name, int px, std::function<Canvas()> paint) {
    return engine::Sprite::Painted(name, px, px, 128.0f, [paint = std::move(paint)] { return paint().ToImage(); });
}

// Wedges of light from the centre, each fading out towards the rim; the shop turns two
// copies of it in opposite directions behind the showcased knife.
Canvas Rays() {
    const float size = float(ShopArt::kRaysPx), r = size * 0.5f;
    const Vec2 c{r, r};
    Canvas canvas(ShopArt::kRaysPx, ShopArt::kRaysPx);
    Paint fade = Paint::Radial(c, r, {{0.0f, Hex(0xFFFFFF, 0.9f)}, {0.55f, Hex(0xFFFFFF, 0.35f)}, {1.0f, Hex(0xFFFFFF, 0.0f)}});
    const float step = 2.0f * engine::kPi / float(ShopArt::kRayCount);
    for (int i = 0; i < ShopArt::kRayCount; ++i) {
        float a0 = step * float(i), a1 = a0 + step * 0.45f;
        Contour wedge{c, {c.x + r * std::cos(a0), c.y + r * std::sin(a0)}, {c.x + r * std::cos(a1), c.y + r * std::sin(a1)}};
        canvas.FillPolygon(wedge, fade);
    }
    return canvas;
}

Canvas Glow() {
    Canvas canvas(256, 256);
    canvas.FillCircle({128, 128}, 128,
                      Paint::Radial({128, 128}, 128, {{0.0f, Hex(0xFFFFFF, 0.85f)}, {1.0f, Hex(0xFFFFFF, 0.0f)}}));
    return canvas;
}

Canvas Tile(int px, float radius, float inset) {
    Canvas canvas(px, px);
    float h = float(px) * 0.5f;
    canvas.FillRoundRect({h, h}, h - inset, h - inset, radius, 0, Hex(0xFFFFFF));
    return canvas;
}

Canvas Frame() {
    const int px = ShopArt::kFramePx;
    Canvas canvas = Tile(px, 28, 1);
    canvas.SetBlend(Blend::Erase);
    float h = float(px) * 0.5f;
    canvas.FillRoundRect({h, h}, h - 8, h - 8, 21, 0, Hex(0xFFFFFF));
    return canvas;
}

// The inset a locked knife's silhouette sits in: darker at the top, like a carved slot.
Canvas Slot() {
    const int px = ShopArt::kCellPx;
    Canvas canvas(px, px);
    float h = float(px) * 0.5f;
    canvas.FillRoundRect({h, h}, h - 10, h - 10, 16, 0,
                         Paint::Linear({0, 0}, {0, float(px)}, {{0.0f, Hex(0xFFFFFF, 0.55f)}, {1.0f, Hex(0xFFFFFF, 0.2f)}}));
    return canvas;
}

}  // namespace

std::vector<engine::SpriteRef> ShopArt::Build() {
    return {
        Make("shop_rays", kRaysPx, Rays),
        Make("shop_glow", 256, Glow),
        Make("shop_cell", kCellPx, [] { return Tile(kCellPx, 22, 1); }),
        Make("shop_frame", kFramePx, Frame),
        Make("shop_slot", kCellPx, Slot),
    };
}

}  // namespace art
