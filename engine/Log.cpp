/*
 * Passes each unmuted line to two buffers and then to the current sink. The pending buffer is
 * emptied by TakeLines, while the history stays until ClearHistory and takes no new lines once it
 * holds 100000. All state is process-wide, and neither buffer records the level.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {
namespace {

// Read only by the default sink; one installed through SetSink receives every level.
LogLevel consoleLevel = LogLevel::Info;
bool muted = false;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

// A function-local static is built on first use, so logging works even during static
// initialisation elsewhere.
Log::Sink& CurrentSink() {
    static Log::Sink sink = [](LogLevel level, const std::string& line) {
        if (level >= consoleLevel) std::fprintf(stderr, "whirlwood %s: %s\n", LevelName(level), line.c_str());
    };
    return sink;
}

std::vector<std::string>& Pending() {
    static std::vector<std::string> lines;
    return lines;
}

std::vector<std::string>& HistoryLines() {
    static std::vector<std::string> lines;
    return lines;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    if (muted) return;
    std::string text(line);
    Pending().push_back(text);
    // NOTE: history is bounded so that a long headless run cannot grow without limit.
    if (HistoryLines().size() < 100000) HistoryLines().push_back(text);
    // Calling an empty std::function throws, hence the test.
    if (CurrentSink()) CurrentSink()(level, text);
}

void Log::SetSink(Sink sink) { CurrentSink() = std::move(sink); }
void Log::SetConsoleLevel(LogLevel level) { consoleLevel = level; }
LogLevel Log::ConsoleLevel() { return consoleLevel; }
void Log::SetMuted(bool value) { muted = value; }

std::vector<std::string> Log::TakeLines() {
    std::vector<std::string> out;
    out.swap(Pending());
    return out;
}

// This is the live buffer: a later Write can invalidate iterators and references into it.
const std::vector<std::string>& Log::History() { return HistoryLines(); }
void Log::ClearHistory() { HistoryLines().clear(); }

}  // namespace engine
