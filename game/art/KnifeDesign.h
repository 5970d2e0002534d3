#pragma once
#include "engine/Math.h"

namespace art {

enum class BladeShape {
    Classic, Dagger, Tanto, Cleaver, Kunai, Serrated, Curved, Sword, Bowie, Stiletto, Machete, Wavy,
    Leaf, Falchion, Fang, Harpoon,
};
enum class Metal {
    Steel, DarkSteel, Blued, Bronze, Copper, Damascus, Blackened, Titanium,  // ordinary
    Gold, Fire, Ice, Crystal, Jade, Neon,                                     // fancy
};
enum class GuardStyle { None, Bar, Crescent, Disc, Bolster, Winged };
enum class HandleStyle { Wood, Leather, Cord, Plastic, Bone, Rings, Metal };
enum class PommelStyle { None, Cap, Ring, Ball, Gem };

// Everything that makes one knife look like itself. Built from the knife id alone, so the
// same id always gives the same knife and no two ids share a design: the shape cycles
// through all sixteen every sixteen ids, so the knives of one shop page (at most sixteen
// neighbours) never share a silhouette; the metal steps up every twelve ids (ordinary
// metals first, the fancy ones from id 96), so two knives of one shape never share a metal.
struct KnifeDesign {
    static constexpr int kShapeCount = 16;
    static constexpr int kTierLength = 12;  // ids per step of the metal
    static constexpr int kOrdinaryMetalCount = 8;
    static constexpr int kFancyMetalCount = 6;

    int id = 0;
    BladeShape shape = BladeShape::Classic;
    Metal metal = Metal::Steel;
    GuardStyle guard = GuardStyle::Bar;
    HandleStyle handle = HandleStyle::Wood;
    PommelStyle pommel = PommelStyle::None;
    engine::Color handleColor;  // main colour of the grip
    engine::Color accentColor;  // wraps, gems, guard trim
    float bladeLength = 100.0f;  // pixels from the tip to the guard
    float bladeHalfWidth = 8.0f; // pixels
    float handleHalfWidth = 5.5f;
    int rivets = 0;

    static KnifeDesign ForId(int id);
    bool Fancy() const { return int(metal) >= kOrdinaryMetalCount; }
};

}  // namespace art
