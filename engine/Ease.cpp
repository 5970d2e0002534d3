/*
 * Clamps progress to 0..1 and bends it along the chosen curve, each of which starts at 0 and ends
 * at 1.
 */
#include "engine/Ease.h"

#include <cmath>

#include "engine/Math.h"

namespace engine {

float ApplyEase(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        // Overshoots before settling: t = 0.5 gives about 1.088, so callers must accept values
        // above 1.
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
        // Dips below zero first: t = 0.5 gives about -0.088.
        case Ease::InBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            return c3 * t * t * t - c1 * t * t;
        }
    }
    return t;
}

}  // namespace engine
