#pragma once

namespace engine {

// Whether this build may start threads. Builds for platforms without them (a web build
// without shared memory) set WHIRLWOOD_THREADS=0, and the work that would go to a worker
// (saves, art, sound, opening the audio device) runs inline, with the same results.
#ifndef WHIRLWOOD_THREADS
#define WHIRLWOOD_THREADS 1
#endif
inline constexpr bool kHaveThreads = WHIRLWOOD_THREADS != 0;

}  // namespace engine
