#include "game/art/TargetSkins.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/art/ArmouredSkins.h"
#include "game/art/CraftSkins.h"
#include "game/art/FaceSkins.h"
#include "game/art/FoodSkins.h"
#include "game/art/NatureSkins.h"
#include "game/art/SkinKit.h"
#include "game/art/SpaceSkins.h"
#include "game/art/WoodSkins.h"

namespace art {

namespace {

using Painter = void (*)(Canvas&);

// Index = skin id. Neighbouring boss ids come from different families so a run of bosses
// never looks alike.
constexpr Painter kPainters[TargetSkins::kCount] = {
    WoodSkins::Oak,            // 0
    WoodSkins::Walnut,         // 1
    WoodSkins::Birch,          // 2
    WoodSkins::Barrel,         // 3
    CraftSkins::Archery,       // 4
    NatureSkins::Stone,        // 5
    NatureSkins::Ice,          // 6
    NatureSkins::Lava,         // 7
    FoodSkins::Cheese,         // 8
    WoodSkins::VikingShield,   // 9
    CraftSkins::Tyre,          // 10
    FoodSkins::Cookie,         // 11
    SpaceSkins::Earth,         // 12
    SpaceSkins::GasGiant,      // 13
    SpaceSkins::Moon,          // 14
    FoodSkins::Pizza,          // 15
    FoodSkins::Donut,          // 16
    CraftSkins::Clock,         // 17
    SpaceSkins::Sun,           // 18
    FoodSkins::Watermelon,     // 19
    ArmouredSkins::SpikedMine, // 20 (no apples)
    ArmouredSkins::BrassGear,  // 21
    CraftSkins::Vinyl,         // 22
    CraftSkins::PokerChip,     // 23
    FoodSkins::OrangeSlice,    // 24
    FaceSkins::Skull,          // 25
    WoodSkins::TribalMask,     // 26
    FaceSkins::Eye,            // 27
    CraftSkins::Manhole,       // 28
    FaceSkins::Pumpkin,        // 29
    CraftSkins::BeachBall,     // 30
    NatureSkins::Geode,        // 31
    ArmouredSkins::SawBlade,   // 32 (no apples)
    FaceSkins::RuneStone,      // 33
    ArmouredSkins::GoldMedallion, // 34
    ArmouredSkins::SpikedShield,  // 35 (no apples)
    NatureSkins::Snowflake,    // 36
    SpaceSkins::Galaxy,        // 37
    WoodSkins::MossyStump,     // 38
    CraftSkins::Dartboard,     // 39
};

constexpr int kPaintBands = 8;
constexpr float kShadowBlurPx = 3.0f;
constexpr float kShadowOpacity = 0.5f;

}  // namespace

Canvas TargetSkins::Paint(int skin) {
    if (skin < 0 || skin >= kCount) skin = 0;
    Canvas c(SkinKit::kSizePx, SkinKit::kSizePx);
    kPainters[skin](c);
    return c;
}

engine::Image TargetSkins::PaintInBands(int skin) {
    if (skin < 0 || skin >= kCount) skin = 0;
    constexpr int kSize = SkinKit::kSizePx;
    constexpr int kRows = (kSize + kPaintBands - 1) / kPaintBands;
    engine::Image picture(kSize, kSize);
    for (int top = 0; top < kSize; top += kRows) {
        Canvas band = Canvas::Band(kSize, kSize, top, kRows);
        kPainters[skin](band);
        engine::Image rows = band.ToImage();
        std::copy(rows.rgba.begin(), rows.rgba.end(), picture.At(0, top));
    }
    return picture;
}

engine::Image TargetSkins::Shadow(const engine::Image& halfSkin) {
    // The silhouette is blurred at half size and kept at half size: a shadow this soft
    // loses nothing when the renderer's filtering scales it up, and it holds a quarter of
    // the memory and the work. Only the alpha is blurred, so only the alpha is kept.
    const int w = halfSkin.width, h = halfSkin.height;
    std::vector<float> alpha(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = float(halfSkin.rgba[i * 4 + 3]) / 255.0f;
    Canvas::BlurPlane(alpha, w, h, kShadowBlurPx * 0.5f);
    engine::Image image(w, h);
    const std::uint8_t tint[3] = {8, 6, 10};
    for (size_t i = 0; i < alpha.size(); ++i) {
        float a = alpha[i] * kShadowOpacity;
        if (a <= 0.002f) continue;
        std::uint8_t* p = &image.rgba[i * 4];
        p[0] = tint[0];
        p[1] = tint[1];
        p[2] = tint[2];
        p[3] = std::uint8_t(std::min(255.0f, a * 255.0f + 0.5f));
    }
    return image;
}

}  // namespace art
