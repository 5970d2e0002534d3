#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::atomic<LogLevel> consoleLevel{LogLevel::Info};
std::atomic<bool> muted{false};

// NOTE: the painter, the synthesis and the save writer threads log too. Recursive, so a
// sink that logs itself cannot deadlock.
std::recursive_mutex& Guard() {
    static std::recursive_mutex mutex;
    return mutex;
}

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
    std::lock_guard<std::recursive_mutex> lock(Guard());
    Pending().push_back(text);
    // NOTE: history keeps the latest lines only (the older half goes when it is full), so
    // that a long headless run stays flat however much it logs.
    std::vector<std::string>& history = HistoryLines();
    if (history.size() >= kHistoryLines) history.erase(history.begin(), history.begin() + kHistoryLines / 2);
    history.push_back(text);
    if (CurrentSink()) CurrentSink()(level, text);
}

void Log::SetSink(Sink sink) {
    std::lock_guard<std::recursive_mutex> lock(Guard());
    CurrentSink() = std::move(sink);
}
void Log::SetConsoleLevel(LogLevel level) { consoleLevel = level; }
LogLevel Log::ConsoleLevel() { return consoleLevel; }
void Log::SetMuted(bool value) { muted = value; }

std::vector<std::string> Log::TakeLines() {
    std::vector<std::string> out;
    std::lock_guard<std::recursive_mutex> lock(Guard());
    out.swap(Pending());
    return out;
}

const std::vector<std::string>& Log::History() { return HistoryLines(); }
void Log::ClearHistory() {
    std::lock_guard<std::recursive_mutex> lock(Guard());
    HistoryLines().clear();
}

}  // namespace engine
