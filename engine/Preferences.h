#pragma once
#include <map>
#include <string>
#include <variant>

#include "engine/FileStore.h"

namespace engine {

// The key-value preferences store: settings, best score, small flags. Every change is
// handed to the file store at once (whole file); with the game's save writer behind it a
// burst of changes reaches the disk as one write, flushed on pause and quit.
//
// File: "prefs.txt" in the data folder, UTF-8 text, one entry per line, every line ending
// in a line feed:
//
//     whirlwood-preferences 1
//     i <key> <decimal int>
//     s <key> <text>
//
// Keys and texts are escaped so that any bytes round-trip and never contain a separator:
// "\\" backslash, "\s" space, "\t" tab, "\n" line feed, "\r" carriage return, "\0" NUL.
// Lines are sorted by key, so the file changes only where a value did.
//
// A file that cannot be read or does not parse is never lost: the store starts from the
// defaults, logs one warning naming the file and moves it aside as "prefs.txt.corrupt"
// (or ".corrupt.1", ".corrupt.2", ... when that name is taken). Should even that fail,
// the store leaves the file alone and keeps this session's changes in memory only.
//
// A write that fails (full disk, no permission) keeps the previous file, logs an error
// naming the file, and keeps the new value in memory so the game goes on; the next
// change writes everything again.
class Preferences {
public:
    static constexpr const char* kFileName = "prefs.txt";

    // Reads `folder`/prefs.txt; `files` must outlive the store.
    Preferences(FileStore& files, const std::string& folder);

    // A key holding a value of the other type reads as missing: GetInt of a string key
    // gives `defaultValue` (HasKey is still true).
    int GetInt(const std::string& key, int defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    bool HasKey(const std::string& key) const;

    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    const std::string& FilePath() const { return path_; }

private:
    using Value = std::variant<int, std::string>;

    void Load();
    void KeepCorruptFile(const std::string& reason, bool haveContent, const std::string& content);
    void Change(const std::string& key, Value value);
    void Save();

    FileStore& files_;
    std::string path_;
    std::map<std::string, Value> values_;
    // False after a failed write: the file is behind memory, so the next change must write
    // even when it sets a value that is already there.
    bool fileCurrent_ = true;
    // True when a bad file could not be moved aside: saving would overwrite it.
    bool saveBlocked_ = false;
};

}  // namespace engine
