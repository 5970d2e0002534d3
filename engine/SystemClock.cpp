#include "engine/SystemClock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace engine {

DateTime SystemClock::Now() {
    using namespace std::chrono;
    const system_clock::time_point now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto sinceEpoch = duration_cast<milliseconds>(now.time_since_epoch()).count();
    // NOTE: std::localtime returns a shared buffer; fine on our single game thread.
    const std::tm* local = std::localtime(&seconds);
    DateTime value;
    if (!local) return value;
    value.year = local->tm_year + 1900;
    value.month = local->tm_mon + 1;
    value.day = local->tm_mday;
    value.hour = local->tm_hour;
    value.minute = local->tm_min;
    value.second = std::min(local->tm_sec, 59);  // a leap second reads as :59
    value.millisecond = static_cast<int>(((sinceEpoch % 1000) + 1000) % 1000);
    return value;
}

}  // namespace engine
