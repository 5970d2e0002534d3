#pragma once
#include "game/art/Canvas.h"

namespace art {

// The apple (with the two halves its cut shows) and the bonus coin, plus their shadows.
class PickupArt {
public:
    static constexpr int kAppleSizePx = 96;
    static constexpr int kCoinSizePx = 80;

    static Canvas Apple();
    // The halves of a cut apple, each half the apple's width, showing the white flesh
    // along the cut.
    static Canvas AppleHalf(const Canvas& apple, bool left);
    static Canvas Coin();
    // Soft dark silhouette of a pickup, same size as the picture.
    static Canvas Shadow(const Canvas& picture);
};

}  // namespace art
