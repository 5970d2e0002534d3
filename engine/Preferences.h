#pragma once
#include <functional>
#include <map>
#include <set>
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
// Reading is tolerant of what a hand edit leaves: a byte order mark, CRLF line ends, blank
// lines, spaces around an entry, no line feed after the last line. A line that still does
// not read is skipped: one warning names the file and the line numbers, every good line is
// kept, and the file as it was is kept beside it as "prefs.txt.corrupt".
//
// Before the file is replaced, its last clean content is kept as "prefs.txt.bak". A file
// that cannot be read or holds nothing of ours is never lost: one warning names it, it is
// moved aside as "prefs.txt.corrupt" (or ".corrupt.1", ".corrupt.2", ... when that name is
// taken) and the store restores the previous copy, else starts from the defaults. Should
// even moving it fail, the store leaves the file alone and keeps this session's changes in
// memory only.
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

    // Tells the store which keys are the game's, once it knows (the game's own code runs
    // after the store has read its file). A key it does not know is a damaged line (a
    // flipped bit makes "HighScore" into "HichScore"): one warning names the file and the
    // line, the file as it was is kept as "prefs.txt.corrupt", known keys it lost come back
    // from "prefs.txt.bak", and from then on a file that lost a known key which the
    // previous copy has never replaces that copy.
    void CheckKeys(std::function<bool(const std::string&)> known);

    // A file the disk would not let the store read (no permission, an I/O error) is not
    // damaged: it is said once, left alone and never written while it cannot be read; the
    // store plays on from its previous copy or the defaults. Retry reads it again; once it
    // reads, its values and this session's are put together (a key the session changed
    // keeps the session's value, the others take the file's; keys `higher` names keep the
    // larger of the two, as a best score does) and saving resumes.
    bool Unreachable() const { return unreachable_; }
    void Retry();
    void KeepHigher(std::function<bool(const std::string&)> higher) { higher_ = std::move(higher); }

private:
    using Value = std::variant<int, std::string>;

    void Load();
    // Moves a bad file aside and says where it went; when it had to stay, saving is blocked.
    std::string KeepCorruptFile(bool haveContent, const std::string& content);
    // Takes the previous copy when there is a good one (and saving is not blocked), else the
    // defaults, and logs one line: `why` the file failed, `kept` where it went.
    void RestoreBackup(const std::string& why, const std::string& kept);
    std::string FreeCorruptName() const;
    std::string BackupPath() const { return path_ + ".bak"; }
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
    // The file's content as last read cleanly or written: the previous copy to keep.
    std::string onDisk_;
    // The file as it was read at start (for a copy of a file found damaged later).
    std::string loaded_;
    std::map<std::string, int> keyLines_;  // key -> its line in the file read at start
    std::function<bool(const std::string&)> known_;
    // Whether the previous copy can be replaced by `onDisk_` without losing a known key.
    bool BackupMayGo();
    // The file could not be read for the disk's reasons: says so and plays on without it.
    void Unreached(const std::string& error);
    // This session's values put on top of `disk`, the values the file holds.
    std::map<std::string, Value> Merged(std::map<std::string, Value> disk) const;
    bool unreachable_ = false;
    std::map<std::string, Value> start_;  // what the session started from while unreachable
    std::function<bool(const std::string&)> higher_;
};

}  // namespace engine
