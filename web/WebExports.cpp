// What the page's script may ask of the running game (see web/pre.js and shell.html).
#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/TraceWriter.h"
#include "backend/sdl/SdlHost.h"
#include "engine/Engine.h"

extern "C" {

// The current tick's trace line as JSON text, or "null" before the game started. The
// text stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* whirlwood_trace() {
    static std::string text;
    backend::SdlHost* host = backend::SdlHost::Current();
    // Sounds and log lines are not recorded in the page; the game state is.
    text = host ? TraceWriter::Snapshot(host->engine().tickCount(), {}, {}).dump() : "null";
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE double whirlwood_first_frame_ms() {
    backend::SdlHost* host = backend::SdlHost::Current();
    return host ? host->firstFrameMs() : -1.0;
}

EMSCRIPTEN_KEEPALIVE double whirlwood_tick_cost_ms() {
    backend::SdlHost* host = backend::SdlHost::Current();
    return host ? host->MeanTickMs() : 0.0;
}

// Measuring only: `ticks` ticks at once with presses at the comma-separated tick offsets;
// the mean real time of a tick in ms (see SdlHost::BenchTicks).
EMSCRIPTEN_KEEPALIVE double whirlwood_bench_ticks(const char* presses, int ticks) {
    backend::SdlHost* host = backend::SdlHost::Current();
    if (!host || !presses) return -1.0;
    std::vector<std::uint64_t> at;
    for (const char* p = presses; *p;) {
        char* end = nullptr;
        unsigned long long t = std::strtoull(p, &end, 10);
        if (end == p) break;
        at.push_back(t);
        p = *end == ',' ? end + 1 : end;
    }
    return host->BenchTicks(at, ticks);
}

EMSCRIPTEN_KEEPALIVE void whirlwood_page_closing() {
    if (backend::SdlHost* host = backend::SdlHost::Current()) host->PageClosing();
}

}  // extern "C"
