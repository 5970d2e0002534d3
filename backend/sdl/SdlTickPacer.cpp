#include "backend/sdl/SdlTickPacer.h"

#include <cmath>

namespace backend {
namespace {

// Frame times within this share of a whole number of ticks count as exactly that many.
// A 60 Hz display measures 16.6 ms, then 16.8 ms; without the snap the owed time wobbles
// around a tick boundary and frames alternate between 0 and 2 ticks, which shows as
// judder. The cost is a game clock that runs a fraction of a percent off on a display
// that is almost, but not quite, 60 Hz.
constexpr double kSnapShare = 0.03;

}  // namespace

int SdlTickPacer::Advance(double elapsedSeconds) {
    if (!(elapsedSeconds > 0)) return 0;  // also catches NaN
    double ticksExact = elapsedSeconds / kTickSeconds;
    double whole = std::round(ticksExact);
    if (whole >= 1 && whole <= kMaxTicksPerFrame && std::fabs(ticksExact - whole) < kSnapShare)
        elapsedSeconds = whole * kTickSeconds;

    owedSeconds_ += elapsedSeconds;
    // The small epsilon keeps 4 x (1/60) from counting as 3.9999 ticks.
    int due = int(std::floor(owedSeconds_ / kTickSeconds + 1e-9));
    if (due > kMaxTicksPerFrame) {
        // Drop what cannot be caught up, keeping the phase within a tick.
        owedSeconds_ = std::fmod(owedSeconds_, kTickSeconds);
        return kMaxTicksPerFrame;
    }
    if (due <= 0) return 0;  // also while a borrowed tick is being paid back
    owedSeconds_ -= due * kTickSeconds;
    if (owedSeconds_ < 0) owedSeconds_ = 0;
    return due;
}

int SdlTickPacer::AdvanceEarly(double elapsedSeconds) {
    const bool inDebt = owedSeconds_ < 0;
    if (int due = Advance(elapsedSeconds); due > 0 || inDebt) return due;
    owedSeconds_ -= kTickSeconds;
    return 1;
}

}  // namespace backend
