#pragma once
#include "game/art/BladeShapes.h"
#include "game/art/Canvas.h"
#include "game/art/KnifeDesign.h"

namespace art {

// Draws a knife design at its final size: the blade tip at the top of a 40 x 192 image,
// the pommel at the bottom, the whole knife centred so the sprite's pivot (the image
// centre) sits on the knife's middle.
class KnifePainter {
public:
    static constexpr int kWidthPx = 40;
    static constexpr int kHeightPx = 192;
    static constexpr float kCentreX = 20.0f;
    static constexpr float kTipY = 3.0f;
    static constexpr float kBottomY = 189.0f;

    static Canvas Render(const KnifeDesign& design);
    // The dark see-through silhouette used under the thrown knife and for locked shop cells.
    static Canvas Shadow(const Canvas& knife);

private:
    static void PaintAura(Canvas& c, const KnifeDesign& d, const BladeOutline& blade);
    static void PaintBlade(Canvas& c, const KnifeDesign& d, const BladeOutline& blade);
    static void PaintGuard(Canvas& c, const KnifeDesign& d, float y);
    static void PaintHandle(Canvas& c, const KnifeDesign& d, float top, float bottom);
    static void PaintPommel(Canvas& c, const KnifeDesign& d, float handleBottom);
    static float GuardThickness(const KnifeDesign& d);
    static float PommelHeight(const KnifeDesign& d);
};

}  // namespace art
