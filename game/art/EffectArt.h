#pragma once
#include "game/art/Canvas.h"

namespace art {

// One-shot effect sprites: the spark where a knife hits a knife and the burst of chips
// where a knife bites into the target.
class EffectArt {
public:
    static constexpr int kSizePx = 128;

    static Canvas Spark();
    static Canvas HitTarget();
};

}  // namespace art
