/*
 * Finds the content folder and reads its CSV tables whole into strings. Locate tries an override,
 * then places near the executable, then the compiled-in path. LoadText checks, opens and reads the
 * path TextPath builds; each failure is logged, copied to error if given, and returned as nullopt.
 */
#include "game/data/ContentFolder.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Log.h"

#ifndef WHIRLWOOD_SOURCE_CONTENT_DIR
#define WHIRLWOOD_SOURCE_CONTENT_DIR "content"
#endif

namespace fs = std::filesystem;

namespace {

constexpr const char* kMarkerTable = "Level";

// Requires the marker table, so an empty or unrelated folder named content is passed over.
bool HoldsContent(const fs::path& dir) {
    std::error_code ec;
    return fs::is_regular_file(dir / (std::string(kMarkerTable) + ".csv"), ec);
}

}  // namespace

std::string ContentFolder::Locate(const std::string& overrideDir, const std::string& executablePath) {
    // An override is returned as given, even without the marker table; no fallback follows.
    if (!overrideDir.empty()) return overrideDir;
    if (!executablePath.empty()) {
        const fs::path exeDir = fs::path(executablePath).parent_path();
        const fs::path candidates[] = {exeDir / "content", exeDir / ".." / "share" / "whirlwood" / "content"};
        for (const fs::path& candidate : candidates) {
            // For /opt/bin/game the second candidate becomes /opt/share/whirlwood/content once its
            // ".." is folded away.
            if (HoldsContent(candidate)) return candidate.lexically_normal().string();
        }
    }
    return WHIRLWOOD_SOURCE_CONTENT_DIR;
}

std::string ContentFolder::TextPath(const std::string& dir, const std::string& name) {
    return (fs::path(dir) / (name + ".csv")).string();
}

std::optional<std::string> ContentFolder::LoadText(const std::string& dir, const std::string& name,
                                                   std::string* error) {
    const std::string path = TextPath(dir, name);
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // A missing file gets past this test and is reported by the failed open below.
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        // Never opened: a FIFO would block the read for ever.
        const std::string message = "Content table \"" + name + "\" is " +
                                    (fs::is_directory(status) ? "a directory" : "not a regular file") + ": " + path;
        engine::Log::Error(message);
        if (error) *error = message;
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        const std::string message = "Content table \"" + name + "\" not found: " + path;
        engine::Log::Error(message);
        if (error) *error = message;
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) {
        const std::string message = "Content table \"" + name + "\" could not be read: " + path;
        engine::Log::Error(message);
        if (error) *error = message;
        return std::nullopt;
    }
    // An empty file gives an empty string, not nullopt: inserting no characters sets failbit on
    // text, but only file is tested.
    return text.str();
}
