#pragma once
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace backend {
class HeadlessHost;
}
namespace engine {
class Engine;
}

// Writes the observable state of the game after each tick as one JSON object per line,
// so a headless run can be followed tick by tick.
class TraceWriter {
public:
    // False with a message when the file cannot be opened.
    bool Open(const std::string& path, std::string& error);
    void Write(backend::HeadlessHost& host, std::uint64_t tick, const std::vector<std::string>& logLines);
    bool Good() const { return out_.good(); }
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

private:
    std::ofstream out_;
    std::vector<std::string> lastButtons_;
    bool buttonsWritten_ = false;
    std::string path_;
};
