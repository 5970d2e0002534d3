#pragma once

namespace backend {

// Start-up milestones for tools/measure-window.sh: with WHIRLWOOD_STARTUP_PROBE set, each
// milestone prints "whirlwood-probe <name> <wall clock ns>" on stderr, which the script
// sets against the time it started the process. Silent (and free) otherwise.
class SdlStartupProbe {
public:
    static void Mark(const char* milestone);
};

}  // namespace backend
