/*
 * Gathers timing from the window's loop in file-level state shared by the static methods, and
 * writes it to stderr. Phase and Count append to one text while a pass runs; Frame then closes the
 * pass, takes that text and updates the tallies that PrintFrames writes. A pass's marks must
 * therefore come before its Frame call.
 */
#include "backend/sdl/SdlStartupProbe.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace backend {
namespace {

bool Enabled() {
    // Read once, on the first call; being set is enough, whatever the value.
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

// 0: the tallies only; 1 (=wakes): where each wake's frame spent its time; 2 (=frames):
// every presented frame's too.
int DetailLevel() {
    static const int level = [] {
        const char* v = std::getenv("WHIRLWOOD_STARTUP_PROBE");
        if (!v) return 0;
        if (std::strcmp(v, "frames") == 0) return 2;
        return std::strcmp(v, "wakes") == 0 ? 1 : 0;
    }();
    return level;
}
bool Detailed() { return DetailLevel() > 0; }

double Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The phases of the current pass: "name ms" pairs since the previous mark.
std::string passDetail;
// Negative means no mark yet in this pass, so the first Phase only sets the starting point and its
// name is not printed.
double lastPhase = -1;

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
    // Taken and cleared before the still-pass return, so a still pass's phases do not show up in
    // the next frame's detail.
    std::string detail = std::move(passDetail);
    passDetail.clear();
    lastPhase = -1;
    if (!presented) {
        tally.lastPresented = -1;
        tally.still = true;
        return;
    }
    if (tally.still) {
        ++tally.wakes;
        const double ms = (nowSeconds - causeSeconds) * 1000.0;
        tally.worstWake = std::max(tally.worstWake, ms);
        if (Detailed()) std::fprintf(stderr, "whirlwood-probe wake-detail %.2f:%s\n", ms, detail.c_str());
        tally.still = false;
    } else if (DetailLevel() > 1) {
        std::fprintf(stderr, "whirlwood-probe frame-detail:%s\n", detail.c_str());
    }
    // A wake's frame skips this, since the still pass left -1 here. Frames presented at 1.000 and
    // 1.025 s give 25 ms, which counts in over20 only; 40 ms would count in both.
    if (tally.lastPresented >= 0) {
        double ms = (nowSeconds - tally.lastPresented) * 1000.0;
        ++tally.intervals;
        tally.over20 += ms > 20.0;
        tally.over33 += ms > 33.0;
        tally.worst = std::max(tally.worst, ms);
    }
    tally.lastPresented = nowSeconds;
}

void SdlStartupProbe::Phase(const char* name) {
    if (!Detailed()) return;
    const double now = Now();
    // A name labels the time that ends at its mark: marks a, b, c at 0, 3 and 5 ms give " b 3.00 c
    // 2.00".
    if (lastPhase >= 0) {
        char part[64];
        std::snprintf(part, sizeof part, " %s %.2f", name, (now - lastPhase) * 1000.0);
        passDetail += part;
    }
    lastPhase = now;
}

void SdlStartupProbe::Count(const char* name, long amount) {
    if (!Detailed() || amount == 0) return;
    passDetail += std::string(" ") + name + " " + std::to_string(amount);
}

void SdlStartupProbe::PrintFrames() {
    if (!Enabled()) return;
    std::fprintf(stderr, "whirlwood-probe frames %ld %ld %ld %.2f\n", tally.intervals, tally.over20, tally.over33,
                 tally.worst);
    std::fprintf(stderr, "whirlwood-probe wake %ld %.2f\n", tally.wakes, tally.worstWake);
}

}  // namespace backend
