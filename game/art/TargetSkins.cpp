#include "game/art/TargetSkins.h"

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

constexpr float kShadowBlurPx = 3.0f;
constexpr float kShadowOpacity = 0.5f;

}  // namespace

Canvas TargetSkins::Paint(int skin) {
    if (skin < 0 || skin >= kCount) skin = 0;
    Canvas c(SkinKit::kSizePx, SkinKit::kSizePx);
    kPainters[skin](c);
    return c;
}

Canvas TargetSkins::Shadow(const Canvas& skin) {
    Canvas s = skin;
    s.BlurAlpha(kShadowBlurPx);
    s.Recolor(Hex(0x08060A), kShadowOpacity);
    return s;
}

}  // namespace art
