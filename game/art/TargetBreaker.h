#pragma once
#include <vector>

#include "engine/Math.h"
#include "game/art/Canvas.h"

namespace art {

// How a target shatters. Break animation n (1..4) splits every skin along the same jagged
// cracks into n + 1 pieces, so the geometry is shared and only the pixels differ per skin.
struct BreakPiece {
    engine::Vec2 offsetUnits;  // centre of the piece's sprite from the target centre (+y up)
    engine::Vec2 direction;    // unit vector the piece flies along
    float spinDegPerSecond = 0.0f;
    int boxX = 0, boxY = 0, boxWidth = 0, boxHeight = 0;  // crop in half-size skin pixels
};

struct BreakPattern {
    std::vector<Contour> outlines;  // per piece, in skin pixels (may reach past the disc)
    std::vector<BreakPiece> pieces;
};

class TargetBreaker {
public:
    static constexpr int kAnimationCount = 4;
    // Pieces are cut from a half-size copy of the skin: they only live for the 0.6 s they
    // spin and fade, where the lost detail cannot be seen, and it quarters their memory.
    static constexpr int kPieceScale = 2;

    // Pattern of break animation n (1..kAnimationCount).
    static const BreakPattern& Pattern(int animation);

    // The skin's picture at half size (each pixel the mean of four, by their opacity).
    static engine::Image HalfSkin(const engine::Image& skin);

    // The pieces of one skin for one pattern, cropped to each piece's box at half size.
    // `halfSkin` is the skin already downsampled by kPieceScale (HalfSkin). Straight from
    // its 8-bit pixels: a piece keeps the colour and takes the opacity its outline covers.
    static std::vector<engine::Image> Cut(const engine::Image& halfSkin, const BreakPattern& pattern);

private:
    static BreakPattern Build(int animation);
};

}  // namespace art
