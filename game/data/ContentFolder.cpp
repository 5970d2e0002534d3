/*
 * Finds the content folder and reads its CSV tables as raw text. Nothing is kept between calls, so
 * the folder is passed in each time. LoadText looks at the kind of entry before reading, and each
 * of its failures goes through Refuse, which logs the message and hands it to the caller.
 */
#include "game/data/ContentFolder.h"

#include <filesystem>

#include "engine/FileStore.h"
#include "engine/Log.h"

#ifndef WHIRLWOOD_SOURCE_CONTENT_DIR
#define WHIRLWOOD_SOURCE_CONTENT_DIR "content"
#endif

namespace fs = std::filesystem;  // paths only: the disk is the store's

namespace {

constexpr const char* kMarkerTable = "Level";

// One table stands for the whole folder: without Level.csv a candidate is passed over, whatever
// else it holds.
bool HoldsContent(const engine::FileStore& store, const fs::path& dir) {
    return store.KindOf((dir / (std::string(kMarkerTable) + ".csv")).string()) == engine::FileStore::Entry::File;
}

// Returning nullopt_t lets LoadText report and leave in one statement; error may be null.
std::nullopt_t Refuse(const std::string& message, std::string* error) {
    engine::Log::Error(message);
    if (error) *error = message;
    return std::nullopt;
}

}  // namespace

std::string ContentFolder::Locate(const engine::FileStore& store, const std::string& overrideDir,
                                  const std::string& executablePath) {
    // An override wins unchecked, even if it holds no tables.
    if (!overrideDir.empty()) return overrideDir;
    if (!executablePath.empty()) {
        const fs::path exeDir = fs::path(executablePath).parent_path();
        // For /opt/bin/game these are /opt/bin/content, then /opt/share/whirlwood/content once
        // normalised.
        const fs::path candidates[] = {exeDir / "content", exeDir / ".." / "share" / "whirlwood" / "content"};
        for (const fs::path& candidate : candidates) {
            if (HoldsContent(store, candidate)) return candidate.lexically_normal().string();
        }
    }
    // The last resort is not probed, so a missing folder shows up only when a table is loaded.
    return WHIRLWOOD_SOURCE_CONTENT_DIR;
}

std::string ContentFolder::TextPath(const std::string& dir, const std::string& name) {
    return (fs::path(dir) / (name + ".csv")).string();
}

std::optional<std::string> ContentFolder::LoadText(const engine::FileStore& store, const std::string& dir,
                                                   const std::string& name, std::string* error) {
    using Entry = engine::FileStore::Entry;
    const std::string path = TextPath(dir, name);
    const Entry kind = store.KindOf(path);
    // Never opened: a FIFO would block the read for ever.
    if (kind == Entry::Folder) return Refuse("Content table \"" + name + "\" is a directory: " + path, error);
    if (kind == Entry::Other) return Refuse("Content table \"" + name + "\" is not a regular file: " + path, error);
    if (kind == Entry::Missing) return Refuse("Content table \"" + name + "\" not found: " + path, error);
    std::optional<std::string> text = store.Read(path, nullptr);
    if (!text) return Refuse("Content table \"" + name + "\" could not be read: " + path, error);
    return text;
}
