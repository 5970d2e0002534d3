#pragma once
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/TraceLine.h"

namespace backend {
class HeadlessHost;
}
namespace engine {
class Engine;
}

// Writes the observable state of the game after each tick as one JSON object per line,
// so a headless run can be followed tick by tick. The keys of each object are in byte
// order and its numbers as nlohmann writes them: a line reads the same as the dump of the
// object Snapshot gives.
class TraceWriter {
public:
    TraceWriter() = default;
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;
    // Writes out the lines still held (a run that ends by an exception keeps its trace).
    ~TraceWriter();
    // False with a message when the file cannot be opened.
    bool Open(const std::string& path, std::string& error);
    void Write(backend::HeadlessHost& host, std::uint64_t tick, const std::vector<std::string>& logLines);
    // Flushes and closes the file; false with a message when anything written was lost
    // (a full disk shows only here).
    bool Close(std::string& error);

    // The names of the active, interactable buttons of the top layer, in reading order.
    static std::vector<std::string> Buttons(backend::HeadlessHost& host);
    // The state as the trace shows it (also used by tests); "buttons" is left to Write,
    // which adds it on the ticks where the list changes.
    static nlohmann::json Snapshot(backend::HeadlessHost& host, std::uint64_t tick,
                                   const std::vector<std::string>& logLines);
    // The same for a game whose sounds are not recorded (the browser page): `sounds`
    // names the clips started on this tick.
    static nlohmann::json Snapshot(engine::Engine& engine, std::uint64_t tick, const std::vector<std::string>& sounds,
                                   const std::vector<std::string>& logLines);

    // The power-up list's text, kept while every item's values stay what it was made from
    // (compared item by item: the items' fields are written in many places).
    struct KeptPowerUps {
        std::vector<std::pair<bool, int>> values;
        std::string text;
        bool made = false;
    };
    // One line's object into `line`; `buttons` is written when not null.
    static void WriteState(TraceLine& line, engine::Engine& engine, std::uint64_t tick,
                           const std::vector<std::string>& sounds, const std::vector<std::string>& logLines,
                           const std::vector<std::string>* buttons, KeptPowerUps& kept);

private:
    // True (and the list kept) when the top layer's buttons are not those of the last line.
    bool ButtonsChanged(backend::HeadlessHost& host);
    void WritePending();

    // NOTE: lines go to the file in blocks of this size: a stream writes a piece of 1 KiB
    // or more straight through, and a line is about that long, so one call each would be
    // one system call a tick (as dear as the rest of the trace). The price: a process
    // killed outright (a signal it does not catch) loses at most this much of the trace's
    // end; a quit, a quit signal and an exception out of a tick lose nothing.
    static constexpr std::size_t kBlockBytes = std::size_t(1) << 16;

    std::ofstream out_;
    std::vector<std::string> lastButtons_;
    bool buttonsWritten_ = false;
    TraceLine line_;
    std::string pending_;  // whole lines not yet handed to out_
    KeptPowerUps powerUps_;
    std::string path_;
};
