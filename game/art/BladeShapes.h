#pragma once
#include <vector>

#include "game/art/KnifeDesign.h"
#include "game/art/CoverageMask.h"

namespace art {

// The outline of one blade, in knife-image pixels (tip at the top).
struct BladeOutline {
    Contour outline;                 // closed, the whole blade
    std::vector<engine::Vec2> edge;  // cutting edge of a one-edged blade, base to tip
    std::vector<engine::Vec2> ridge; // centre ridge or fuller line, base to tip (may be empty)
    Contour bevel;                   // lit part: a strip along a single edge, or the left half of a two-edged blade
    bool symmetric = false;          // two-edged: shaded in two halves about the ridge
    float left = 0.0f, right = 0.0f; // horizontal extent
};

// Blade outlines for every BladeShape. A blade runs from baseY (at the guard) up to
// baseY - design.bladeLength, centred on centreX.
class BladeShapes {
public:
    static BladeOutline Make(const KnifeDesign& design, float centreX, float baseY);
};

}  // namespace art
