#pragma once
#include "game/art/Canvas.h"

namespace art {

// Boss skins that stare back.
class FaceSkins {
public:
    static void Skull(Canvas& c);      // skull and crossbones on dark red
    static void Eye(Canvas& c);        // a great bloodshot eye
    static void Pumpkin(Canvas& c);    // carved, candle-lit pumpkin
    static void RuneStone(Canvas& c);  // slate with glowing runes
};

}  // namespace art
