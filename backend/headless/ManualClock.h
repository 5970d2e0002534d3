#pragma once
#include "engine/Clock.h"

namespace backend {

// A clock that stands still until told otherwise, so a headless run can "close the app
// for three hours" in no time.
class ManualClock : public engine::Clock {
public:
    explicit ManualClock(engine::DateTime start = {2026, 1, 1, 12, 0, 0, 0}) : now_(start) {}

    engine::DateTime Now() override;
    void Set(const engine::DateTime& now);
    // Moves time forward (or back, for a negative value), across days as needed.
    void Advance(double seconds);

private:
    engine::DateTime now_;
};

}  // namespace backend
