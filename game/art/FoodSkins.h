#pragma once
#include "game/art/Canvas.h"

namespace art {

// Boss skins that look good enough to eat.
class FoodSkins {
public:
    static void Cheese(Canvas& c);      // wheel of cheese with holes and a waxed rind
    static void Cookie(Canvas& c);      // chocolate-chip cookie
    static void Pizza(Canvas& c);       // pepperoni pizza in eight slices
    static void Donut(Canvas& c);       // pink-iced donut with sprinkles
    static void Watermelon(Canvas& c);  // watermelon cross-section
    static void OrangeSlice(Canvas& c); // citrus slice
};

}  // namespace art
