#include "game/art/KnifeDesign.h"

#include "game/art/ArtRandom.h"
#include "game/art/ColorMath.h"

namespace art {

namespace {

// Grip colours for wood, leather, plastic and wraps, picked to read well at 40 px wide.
constexpr engine::Color kHandleColors[] = {
    Hex(0x7A4A2A), Hex(0x3B2A20), Hex(0xB0302A), Hex(0x2E5E9E), Hex(0x2F7D4A),
    Hex(0x242428), Hex(0xC98B3C), Hex(0x6B3FA0), Hex(0xD8D2C0), Hex(0xE07A1F),
};
constexpr engine::Color kAccentColors[] = {
    Hex(0xE8C25A), Hex(0xD94040), Hex(0x3FA7E0), Hex(0x60D070), Hex(0xE0E0E8),
    Hex(0xB060E0), Hex(0xF08030), Hex(0x20C0B0),
};

float BaseLength(BladeShape s) {
    switch (s) {
        case BladeShape::Sword: return 120.0f;
        case BladeShape::Harpoon: return 112.0f;
        case BladeShape::Fang: return 94.0f;
        case BladeShape::Leaf: return 98.0f;
        case BladeShape::Stiletto: return 112.0f;
        case BladeShape::Cleaver: return 92.0f;
        case BladeShape::Kunai: return 96.0f;
        default: return 102.0f;
    }
}

float BaseHalfWidth(BladeShape s) {
    switch (s) {
        case BladeShape::Cleaver: return 14.0f;
        case BladeShape::Leaf: return 10.0f;
        case BladeShape::Falchion: return 9.0f;
        case BladeShape::Fang: return 9.0f;
        case BladeShape::Harpoon: return 8.0f;
        case BladeShape::Machete: return 10.0f;
        case BladeShape::Bowie: return 10.0f;
        case BladeShape::Kunai: return 10.0f;
        case BladeShape::Sword: return 6.0f;
        case BladeShape::Stiletto: return 4.5f;
        case BladeShape::Dagger: return 8.5f;
        default: return 8.0f;
    }
}

}  // namespace

KnifeDesign KnifeDesign::ForId(int id) {
    KnifeDesign d;
    d.id = id;
    int shape = id % kShapeCount;
    int round = id / kTierLength;  // 0..11 for 140 knives
    d.shape = BladeShape(shape);
    // Rounds 0..7 walk the ordinary metals, later rounds the fancy ones; for a fixed shape
    // each round lands on a different metal, which keeps every id's design unique.
    if (round < kOrdinaryMetalCount) {
        d.metal = Metal((round + shape) % kOrdinaryMetalCount);
    } else {
        d.metal = Metal(kOrdinaryMetalCount + (round - kOrdinaryMetalCount + shape) % kFancyMetalCount);
    }
    d.guard = GuardStyle((round + 2 * shape) % 6);
    d.handle = HandleStyle((round * 3 + shape) % 7);
    d.pommel = PommelStyle((round + shape * 3) % 5);
    d.handleColor = kHandleColors[(round * 3 + shape * 7) % 10];
    d.accentColor = kAccentColors[(round * 5 + shape) % 8];

    ArtRandom rng(0x6B6E6966ull + std::uint64_t(id));
    d.bladeLength = BaseLength(d.shape) + rng.Range(-6.0f, 6.0f);
    d.bladeHalfWidth = BaseHalfWidth(d.shape) + rng.Range(-1.0f, 1.0f);
    d.handleHalfWidth = rng.Range(4.8f, 6.2f);
    d.rivets = rng.Int(0, 3);

    // Shapes with a traditional fitting keep it.
    if (d.shape == BladeShape::Kunai) {
        d.guard = GuardStyle::None;
        d.pommel = PommelStyle::Ring;
        d.handle = HandleStyle::Cord;
    } else if (d.shape == BladeShape::Sword && d.guard == GuardStyle::None) {
        d.guard = GuardStyle::Bar;
    }
    if (d.handle == HandleStyle::Cord || d.handle == HandleStyle::Rings) d.rivets = 0;
    // The fancy metals dress up the fittings too.
    if (d.Fancy() && d.pommel == PommelStyle::None) d.pommel = PommelStyle::Gem;

    // The starting knife (also used for every pre-stuck knife) is the plain classic.
    if (id == 0) {
        d.guard = GuardStyle::Bolster;
        d.handle = HandleStyle::Wood;
        d.pommel = PommelStyle::Cap;
        d.handleColor = kHandleColors[0];
        d.bladeLength = 102.0f;
        d.bladeHalfWidth = 8.5f;
        d.handleHalfWidth = 5.6f;
        d.rivets = 2;
    }
    return d;
}

}  // namespace art
