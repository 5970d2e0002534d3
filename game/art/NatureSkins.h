#pragma once
#include "game/art/Canvas.h"

namespace art {

// Boss skins of stone, ice and fire.
class NatureSkins {
public:
    static void Stone(Canvas& c);      // grey granite, chiselled rim, cracks
    static void Ice(Canvas& c);        // frozen disc with cracks and frost
    static void Lava(Canvas& c);       // black rock split by glowing seams
    static void Geode(Canvas& c);      // rock rind, agate bands, amethyst heart
    static void Snowflake(Canvas& c);  // deep blue ice with a great snow crystal
};

}  // namespace art
