#pragma once

namespace backend {

// Milestones and frame timing for tools/measure-window.sh: with WHIRLWOOD_STARTUP_PROBE
// set, each milestone prints "whirlwood-probe <name> <wall clock ns>" on stderr, which the
// script sets against the time it started the process (on leaving too: "quit" when the
// loop hears it, "saves-flushed", "leaving" just before the process ends), and the
// window's last words are "whirlwood-probe frames <intervals> <over 20 ms> <over 33 ms>
// <worst ms>" and "whirlwood-probe wake <count> <worst ms>". Silent (and free) otherwise.
class SdlStartupProbe {
public:
    static void Mark(const char* milestone);
    // One pass of the window's loop at `nowSeconds`; counts the interval since the last
    // pass when both presented (a still picture presents nothing and is not late). The
    // first frame presented after a still one counts as a wake: from `causeSeconds` (the
    // input that woke the loop, or the deadline of the tick that set it moving) to now.
    static void Frame(bool presented, double nowSeconds, double causeSeconds);
    static void PrintFrames();
    // With WHIRLWOOD_STARTUP_PROBE=wakes, each wake also prints where its frame's time went
    // ("whirlwood-probe wake-detail"; =frames: every presented frame, "frame-detail"): the
    // loop marks the end of each phase of a pass, and counts what the frame made anew.
    static void Phase(const char* name);
    static void Count(const char* name, long amount);
};

}  // namespace backend
