#pragma once
#include <array>

#include "engine/Image.h"
#include "game/art/Canvas.h"

namespace art {

// The game's icon, for the desktop's menus and task bars, the window, the browser tab and
// the installers: the first stage's log with knives stuck in its rim and a soft shadow,
// painted from the game's own skin and knife art on a transparent square. Every size is
// the one large picture scaled down by area, so all of them show the same thing.
class AppIcon {
public:
    // The sizes a desktop's icon theme and the installers take (hicolor's apps sizes).
    static constexpr std::array<int, 9> kSizesPx = {16, 24, 32, 48, 64, 128, 192, 256, 512};
    // The size the icon is painted at; every size of kSizesPx is made from it.
    static constexpr int kMasterPx = 768;

    // The icon, kMasterPx square, premultiplied.
    static Canvas Paint();
    // `master` scaled down to sizePx square (1..its own size): each pixel the area-weighted
    // mean of the pixels it covers, in premultiplied colour, so edges neither darken nor
    // fringe. A size larger than the master gives the master's size.
    static engine::Image Scaled(const Canvas& master, int sizePx);
    // Paint() scaled to sizePx.
    static engine::Image Render(int sizePx);
};

}  // namespace art
