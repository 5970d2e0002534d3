/*
 * Spreads visible colour one pixel outward into the fully transparent area, averaging whole-number
 * channel values in place.
 */
#include "engine/ImageEdges.h"

namespace engine {

void ImageEdges::Bleed(Image& image) {
    const int w = image.width, h = image.height;
    if (w <= 0 || h <= 0 || image.rgba.size() != size_t(w) * size_t(h) * 4) return;
    // NOTE: in place is exact: only pixels with alpha 0 change, and only the others are read.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (image.At(x, y)[3] != 0) continue;
            int sum[3] = {0, 0, 0}, n = 0;
            // The window is clipped at the borders, so a corner pixel looks at 2 x 2 pixels and an
            // inner one at 3 x 3.
            for (int ny = y > 0 ? y - 1 : 0; ny <= y + 1 && ny < h; ++ny) {
                for (int nx = x > 0 ? x - 1 : 0; nx <= x + 1 && nx < w; ++nx) {
                    const std::uint8_t* p = image.At(nx, ny);
                    if (p[3] == 0) continue;
                    for (int c = 0; c < 3; ++c) sum[c] += p[c];
                    ++n;
                }
            }
            // With no visible neighbour the pixel keeps its colour, and the division below never
            // meets zero.
            if (n == 0) continue;
            std::uint8_t* o = image.At(x, y);
            for (int c = 0; c < 3; ++c) o[c] = std::uint8_t(sum[c] / n);
        }
    }
}

}  // namespace engine
