/*
 * Builds the text left behind when an error stops the game. Crashed in GameApp calls Write first
 * and hands the path it returns to Line, so a report that could not be written shows up in the
 * printed line as well.
 */
#include "app/CrashReport.h"

#include <ctime>

#include "backend/NativeFileStore.h"

std::string CrashReport::Write(const std::string& dataDir, const std::string& what, std::uint64_t tick,
                               const std::string& replayFile) {
    const std::string path = dataDir + "/crash-" + std::to_string(std::time(nullptr)) + ".txt";
    std::string text = "Whirlwood stopped on an error.\nerror: " + what + "\n";
    text += "tick: " + (tick ? std::to_string(tick) : std::string("unknown")) + "\n";
    text += "session recording: " + (replayFile.empty() ? std::string("none") : replayFile) + "\n";
    backend::NativeFileStore files;
    return files.WriteAtomic(path, text, nullptr) ? path : "";
}

std::string CrashReport::Line(const std::string& what, std::uint64_t tick, const std::string& reportPath) {
    std::string line = "stopped on an error";
    // Tick 0 means the tick is not known, so that part is left out here, while the report file
    // says "unknown".
    if (tick) line += " at tick " + std::to_string(tick);
    line += ": " + what + "; the progress is saved";
    line += reportPath.empty() ? " (no report could be written)" : ", report in " + reportPath;
    return line;
}
