#pragma once
#include "game/art/Canvas.h"

namespace art {

// Target skins made of wood: the three ordinary logs and the wooden boss targets.
class WoodSkins {
public:
    static void Oak(Canvas& c);           // skin 0: pale oak log, bark rim
    static void Walnut(Canvas& c);        // skin 1: dark walnut, grey bark
    static void Birch(Canvas& c);         // skin 2: birch, white bark with dark marks
    static void Barrel(Canvas& c);        // barrel lid: planks, iron hoop, bung
    static void VikingShield(Canvas& c);  // painted planks, iron boss and rim
    static void TribalMask(Canvas& c);    // dark wood with a painted face
    static void MossyStump(Canvas& c);    // old stump with moss and toadstools
};

}  // namespace art
