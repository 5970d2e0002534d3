/*
 * Prints a named wall-clock timestamp to stderr when an environment variable is set, looking the
 * variable up once, at the first call, and keeping the answer.
 */
#include "backend/sdl/SdlStartupProbe.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace backend {

void SdlStartupProbe::Mark(const char* milestone) {
    static const bool enabled = std::getenv("WHIRLWOOD_STARTUP_PROBE") != nullptr;
    if (!enabled) return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "whirlwood-probe %s %lld\n", milestone,
                 static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
}

}  // namespace backend
