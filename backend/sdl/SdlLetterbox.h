#pragma once
#include "engine/Math.h"

namespace backend {

// Where the 9:16 play field sits in a window of any shape, and how a point on the window
// maps onto the canvas. Pure arithmetic, so it is tested without a display.
//
// Output pixels have their origin at the top-left with y down; canvas units are the UI's
// 720 x 1280 reference with the origin at the centre and y up.
class SdlLetterbox {
public:
    struct Rect {
        float x = 0, y = 0, w = 0, h = 0;
    };

    // The largest 9:16 rectangle centred in an output of this many pixels; the rest of
    // the output shows bars.
    static Rect PlayField(int outputWidth, int outputHeight);

    // Share of the output's height the advert banner takes, as a strip along the bottom.
    static constexpr float kBannerShare = 0.05f;

    // The field with the banner strip kept free below it: the field fits in what is left
    // above the strip, and the strip runs under the field, as wide as it. So the banner
    // never covers the play field or a button on it.
    struct Screen {
        Rect field;
        Rect banner;  // empty when there is no banner
    };
    static Screen Layout(int outputWidth, int outputHeight, bool banner);

    // A point in output pixels, in canvas units. Points on the bars land outside the
    // canvas (beyond +-360 x or +-640 y), where no widget is.
    static engine::Vec2 OutputToCanvas(const Rect& field, float outputX, float outputY);

    // A point in window coordinates (what mouse events report) in output pixels: on a
    // scaled display the drawable has more pixels than the window has points.
    static engine::Vec2 WindowToOutput(float windowX, float windowY, int windowWidth, int windowHeight,
                                       int outputWidth, int outputHeight);
};

}  // namespace backend
