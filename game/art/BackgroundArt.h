#pragma once
#include "engine/Image.h"
#include "game/art/Canvas.h"

namespace art {

// The play field's backdrop: exactly the visible world (5.625 x 10 units) at 64 px per
// unit. Dark and calm so the target and knives stand out, with a soft light behind the
// target and grain so large flat areas do not band. Nothing in it is sharp, so it is
// painted at half the sprites' density and the renderer's filtering scales it up: a
// quarter of the memory of a full-density picture, which would be the biggest texture
// the game holds.
class BackgroundArt {
public:
    static constexpr float kPixelsPerUnit = 64.0f;
    static constexpr int kWidthPx = 360;
    static constexpr int kHeightPx = 640;

    static Canvas Paint();
    // The same picture, painted a band of rows at a time (far less memory on the way).
    static engine::Image PaintImage();

private:
    static constexpr int kBandRowsPx = 64;
    // Rows top .. top + rows - 1 of the picture.
    static Canvas PaintRows(int top, int rows);
};

}  // namespace art
