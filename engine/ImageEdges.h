#pragma once
#include "engine/Image.h"

namespace engine {

// Prepares a picture for drawing scaled with linear filtering: each fully transparent pixel
// takes the colour of its visible neighbours. Filtering blends a shape's edge with the pixels
// just outside it; were those black (as "transparent" usually is), every edge would get a
// dark fringe. Alpha is untouched, so nothing visible changes at native size.
// NOTE: done once where a picture is painted (on the painters' threads), not at each upload,
// where it cost a screen's first frame tens of nanoseconds a pixel.
class ImageEdges {
public:
    static void Bleed(Image& image);
};

}  // namespace engine
