#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// The diagnostic log. One process-wide log, like a phone's system log: lines go to the
// installed sink (stderr by default, at Info and above) and are also kept in a buffer
// that the frame loop drains once per tick, so the trace can show "the lines of this tick".
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;
    static constexpr std::size_t kHistoryLines = 20000;

    static void Write(LogLevel level, std::string_view line);
    static void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }

    // Replaces the sink; an empty sink silences output (lines are still buffered).
    static void SetSink(Sink sink);
    // Lowest level the default stderr sink prints.
    static void SetConsoleLevel(LogLevel level);
    static LogLevel ConsoleLevel();
    // While muted, lines are dropped: for code that runs game logic ahead only to look
    // (the bot's forecast), whose diagnostics did not happen.
    static void SetMuted(bool muted);
    // Every line written since the last call, oldest first.
    static std::vector<std::string> TakeLines();
    // The lines written since the last ClearHistory, kept for tests and the trace: the
    // latest kHistoryLines of them at most. NOTE: read it while no other thread logs (after
    // a flush, between ticks).
    static const std::vector<std::string>& History();
    static void ClearHistory();
};

}  // namespace engine
