/*
 * Counts consecutive early frames and latches the verdict; a slower frame before that restarts the
 * count from zero.
 */
#include "backend/sdl/SdlVsyncWatch.h"

namespace backend {

void SdlVsyncWatch::OnFrame(double workSeconds, double displayPeriodSeconds) {
    if (ignored_) return;
    if (workSeconds < displayPeriodSeconds * kFastShare) {
        if (++fastInARow_ >= kFastFramesToDecide) ignored_ = true;
    } else {
        fastInARow_ = 0;
    }
}

}  // namespace backend
