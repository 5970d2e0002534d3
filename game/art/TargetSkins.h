#pragma once
#include "game/art/Canvas.h"

namespace art {

// The 40 target skins by id. Ids 0..2 are the ordinary logs (0 and 1 for normal stages,
// 2 for ordinary challenge stages); 3..39 are the boss skins. Skins 20, 32 and 35 carry
// no apples in play, so they are the spiked and bladed ones.
class TargetSkins {
public:
    static constexpr int kCount = 40;

    // The skin at its final size (SkinKit::kSizePx square); an unknown id draws skin 0.
    static Canvas Paint(int skin);
    // The same picture, painted band by band: an eighth of the float canvas at a time
    // (a whole one is 4 MiB, and a boss skin is painted during play).
    static engine::Image PaintInBands(int skin);
    // The shadow of a skin, from its half-size picture (TargetBreaker::HalfSkin): a soft
    // dark copy of its silhouette, drawn under the target.
    static engine::Image Shadow(const engine::Image& halfSkin);
};

}  // namespace art
