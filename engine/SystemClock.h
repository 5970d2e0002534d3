#pragma once
#include "engine/Clock.h"

namespace engine {

// The real local time of the machine.
class SystemClock : public Clock {
public:
    DateTime Now() override;
};

}  // namespace engine
