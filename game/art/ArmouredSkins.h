#pragma once
#include "game/art/Canvas.h"

namespace art {

// Metal boss skins. The spiked mine, the saw blade and the spiked shield are the skins
// that carry no apples; the gear and the medallion are their plainer cousins.
class ArmouredSkins {
public:
    static void SpikedMine(Canvas& c);     // iron mine bristling with spikes
    static void BrassGear(Canvas& c);      // toothed gear with windows
    static void SawBlade(Canvas& c);       // circular saw blade
    static void GoldMedallion(Canvas& c);  // gold coin-like medal with a star
    static void SpikedShield(Canvas& c);   // plated shield ringed with spikes
};

}  // namespace art
