#pragma once
#include <cstdint>
#include <string>

// What the game leaves behind when an error stops it: a short text file in the data folder
// with the error, the tick and the session's recording, for a bug report.
class CrashReport {
public:
    // Writes "<dataDir>/crash-<seconds since 1970>.txt"; the path, or "" when it could not be
    // written. `tick` 0 means unknown; `replayFile` "" means none was recorded.
    static std::string Write(const std::string& dataDir, const std::string& what, std::uint64_t tick,
                             const std::string& replayFile);
    // The one line the game prints as it stops.
    static std::string Line(const std::string& what, std::uint64_t tick, const std::string& reportPath);
};
