#include "backend/sdl/SdlStartupProbe.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace backend {
namespace {

bool Enabled() {
    static const bool enabled = std::getenv("WHIRLWOOD_STARTUP_PROBE") != nullptr;
    return enabled;
}

struct FrameTally {
    double lastPresented = -1;  // seconds; -1 when the last pass presented nothing
    long intervals = 0, over20 = 0, over33 = 0;
    double worst = 0;
    bool still = false;  // the last pass presented nothing
    long wakes = 0;
    double worstWake = 0;
};
FrameTally tally;

}  // namespace

void SdlStartupProbe::Mark(const char* milestone) {
    if (!Enabled()) return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "whirlwood-probe %s %lld\n", milestone,
                 static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
}

void SdlStartupProbe::Frame(bool presented, double nowSeconds, double causeSeconds) {
    if (!Enabled()) return;
    if (!presented) {
        tally.lastPresented = -1;
        tally.still = true;
        return;
    }
    if (tally.still) {
        ++tally.wakes;
        tally.worstWake = std::max(tally.worstWake, (nowSeconds - causeSeconds) * 1000.0);
        tally.still = false;
    }
    if (tally.lastPresented >= 0) {
        double ms = (nowSeconds - tally.lastPresented) * 1000.0;
        ++tally.intervals;
        tally.over20 += ms > 20.0;
        tally.over33 += ms > 33.0;
        tally.worst = std::max(tally.worst, ms);
    }
    tally.lastPresented = nowSeconds;
}

void SdlStartupProbe::PrintFrames() {
    if (!Enabled()) return;
    std::fprintf(stderr, "whirlwood-probe frames %ld %ld %ld %.2f\n", tally.intervals, tally.over20, tally.over33,
                 tally.worst);
    std::fprintf(stderr, "whirlwood-probe wake %ld %.2f\n", tally.wakes, tally.worstWake);
}

}  // namespace backend
