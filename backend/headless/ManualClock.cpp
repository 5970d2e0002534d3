/*
 * Holds one stored time; reading it never moves it, only Set and Advance do.
 */
#include "backend/headless/ManualClock.h"

namespace backend {

engine::DateTime ManualClock::Now() { return now_; }

void ManualClock::Set(const engine::DateTime& now) { now_ = now; }

void ManualClock::Advance(double seconds) { now_ = now_.AddSeconds(seconds); }

}  // namespace backend
