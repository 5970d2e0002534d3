#pragma once
#include "game/art/Canvas.h"

namespace art {

// Boss skins of made things: painted boards, rubber, records, iron castings.
class CraftSkins {
public:
    static void Archery(Canvas& c);    // archery target face on a straw boss
    static void Tyre(Canvas& c);       // tyre with treads around an alloy wheel
    static void Clock(Canvas& c);      // brass wall clock
    static void Vinyl(Canvas& c);      // vinyl record with a red label
    static void PokerChip(Canvas& c);  // casino chip
    static void Manhole(Canvas& c);    // cast-iron manhole cover
    static void BeachBall(Canvas& c);  // colourful segments, glossy
    static void Dartboard(Canvas& c);  // twenty sectors, doubles and trebles
};

}  // namespace art
