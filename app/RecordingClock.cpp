/*
 * Records each reading, then returns that same value.
 */
#include "app/RecordingClock.h"

#include "app/SessionRecorder.h"

engine::DateTime RecordingClock::Now() {
    engine::DateTime now = inner_.Now();
    recorder_.Clock(now);
    return now;
}
