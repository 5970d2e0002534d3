#pragma once
#include "engine/DateTime.h"

namespace engine {

// The local date and time of the device. Game code asks a Clock rather than the system
// so that headless runs and tests decide what "now" is.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() = 0;
};

}  // namespace engine
