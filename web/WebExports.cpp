// What the page's script may ask of the running game (see web/pre.js and shell.html).
#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/TraceWriter.h"
#include "app/WindowSessions.h"
#include "backend/sdl/SdlHost.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/FocusNavigator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SaveStatus.h"
#include "engine/UILayer.h"

extern "C" {

// The current tick's trace line as JSON text, or "null" before the game started. The
// text stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* whirlwood_trace() {
    static std::string text;
    backend::SdlHost* host = backend::SdlHost::Current();
    if (!host) return "null";
    engine::Engine& engine = host->engine();
    // Sounds and log lines are not recorded in the page; the game state is, with the
    // buttons a player can press now (on every line, not only when they change) and the
    // one the keyboard or a gamepad would press (null while the ring is hidden).
    nlohmann::json line = TraceWriter::Snapshot(engine, engine.tickCount(), {}, {});
    std::vector<std::string> buttons;
    for (const engine::ButtonSpot& spot : engine::TopLayerButtons(engine)) buttons.push_back(spot.button->gameObject().name);
    line["buttons"] = buttons;
    // Read afresh, as the ring's drawing does: the layer may have changed since.
    engine::FocusNavigator& navigator = engine.navigator();
    if (navigator.ringVisible()) navigator.Refresh(engine);
    line["focus"] = navigator.ringVisible() ? nlohmann::json(navigator.focused()->button->gameObject().name)
                                            : nlohmann::json(nullptr);
    text = line.dump();
    return text.c_str();
}

// The buttons a player can press now as JSON: name, centre and size in canvas units
// (720 x 1280, origin at the centre, y up), for scripts that click them.
EMSCRIPTEN_KEEPALIVE const char* whirlwood_buttons() {
    static std::string text;
    backend::SdlHost* host = backend::SdlHost::Current();
    if (!host) return "[]";
    nlohmann::json list = nlohmann::json::array();
    for (const engine::ButtonSpot& spot : engine::TopLayerButtons(host->engine()))
        list.push_back({{"name", spot.button->gameObject().name},
                        {"x", spot.center.x},
                        {"y", spot.center.y},
                        {"width", spot.size.x},
                        {"height", spot.size.y}});
    text = list.dump();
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

// A run's file the page was given (dropped on it), already in the page's file system:
// watched after this frame's ticks.
EMSCRIPTEN_KEEPALIVE void whirlwood_watch_file(const char* path) {
    if (WindowSessions::Current() && path) WindowSessions::Current()->AskWatch(path);
}

EMSCRIPTEN_KEEPALIVE void whirlwood_redraw() {
    if (backend::SdlHost* host = backend::SdlHost::Current()) host->ForceRedraw();
}

// The page's storage answered a copy of the saves: `ok`, or failed for `reason`. The page
// tells only changes (the first failure, a new reason, the first success after them).
EMSCRIPTEN_KEEPALIVE void whirlwood_save_status(int ok, const char* reason) {
    // The console hears each change once too: a player who opens it sees why.
    if (ok) {
        engine::SaveStatus::Succeeded();
        engine::Log::Info("saves are kept again");
    } else {
        const std::string why = reason && *reason ? reason : "the browser's storage refused the saves";
        engine::SaveStatus::Failed(why);
        engine::Log::Error("saves are not being kept: " + why);
    }
}

}  // extern "C"
