#pragma once
#include "game/art/Canvas.h"

namespace art {

// Boss skins from the sky: planets, the moon, the sun and a galaxy.
class SpaceSkins {
public:
    static void Earth(Canvas& c);     // blue planet with continents and clouds
    static void GasGiant(Canvas& c);  // banded giant with a great storm
    static void Moon(Canvas& c);      // grey, cratered
    static void Sun(Canvas& c);       // burning face of the sun
    static void Galaxy(Canvas& c);    // spiral of stars on deep violet
};

}  // namespace art
