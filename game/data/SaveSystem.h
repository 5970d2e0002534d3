#pragma once
#include <optional>
#include <string>

namespace engine {
class FileStore;
}

// Reads and writes the progress files: one save record per file, as a JSON object that
// names the record type ("type": "SaveKnife") followed by the record's fields.
//
// Nothing the player earned is lost to a bad file:
// - Each file is replaced as a whole (written beside it, then renamed over it), so a crash
//   leaves the previous file or the new one.
// - Before a file is replaced, its content is kept as "<name>.bak" when it holds a good
//   record: the previous good copy.
// - A file that cannot be read, is not JSON, or holds another record type or a field of the
//   wrong kind is never deleted or overwritten: it is renamed "<name>.corrupt" (or
//   ".corrupt.1", ".corrupt.2", ... when that name is taken), a warning names it, and
//   loading falls back to the previous good copy, which is also put back in place.
// - A write that fails keeps the previous file and logs an error naming the file.
//
// The records are SaveKnife, SaveItem, SaveChallenge, SaveIventory, SaveLevel and SaveRecords.
class SaveSystem {
public:
    // `files` must outlive the save system; it is cheap to make one per call.
    explicit SaveSystem(engine::FileStore& files) : files_(files) {}

    // Replaces the file at `path` with `data`. False (and an error logged) when nothing was
    // written; the previous file is then still in place.
    template <class T>
    bool SaveData(const T& data, const std::string& path);

    // True when there is something to load at `path`: the file, or only its previous copy
    // (left when a save moved a bad file aside and then could not write). False is a first
    // start.
    bool HasData(const std::string& path) const;

    // The record in the file at `path`, or its previous good copy when the file is bad or
    // gone. Without either, logs "Save file not found in" followed by the path and gives
    // nullopt; so does a bad file without a good previous copy (with a warning).
    template <class T>
    std::optional<T> LoadData(const std::string& path);

    // Removes the file at `path` and its previous copy (a data reset); the moved-aside bad
    // files stay. False (and an error logged) when one could not be removed.
    bool DeleteData(const std::string& path);

    static std::string BackupPath(const std::string& path) { return path + ".bak"; }

    // --- a file the disk would not let the game read at start ---
    // After a load: the record the game plays on with. For a file that could not be read,
    // the session's changes are measured against it once the file can be read again.
    template <class T>
    void PlayingFrom(const std::string& path, const T& start);

    template <class T>
    struct Reclaim {
        std::optional<T> disk;  // what the file holds; nullopt when nothing good was there
        T start;                // what the session played on from instead
    };
    // Tries a file that could not be read at start again. Once the disk lets the game read
    // it, it is loaded as at start (a damaged file is set aside, its previous copy taken),
    // saving it resumes, and the caller merges: nullopt while it still cannot be read, and
    // for a file that was readable all along.
    template <class T>
    std::optional<Reclaim<T>> Reclaimed(const std::string& path);
    // Whether some file is still waiting to be read again.
    static bool AnyUnreadable();

private:
    // Before `path` is replaced by `newText`: keeps its good content as the previous copy,
    // or moves it aside when it is bad. False when a bad file could not be moved aside:
    // writing would destroy it.
    template <class T>
    bool KeepPrevious(const std::string& path, const std::string& newText);
    // Renames a bad file to the first free "<path>.corrupt[.n]"; the new name, or nullopt
    // (with `error`) when it could not be moved.
    std::optional<std::string> KeepAside(const std::string& path, std::string& error);
    // After a good load: a damaged previous copy (or a folder in its place) is said now and
    // set aside, rather than fail every save that would replace it.
    template <class T>
    void CheckBackup(const std::string& path);
    // A file the disk would not let us read (no permission): said once, never written this
    // run; its previous copy stands in when it can be read.
    template <class T>
    std::optional<T> Unreachable(const std::string& path, const std::string& problem);
    bool Write(const std::string& path, const std::string& text);

    engine::FileStore& files_;
    bool unreachable_ = false;  // the last load met a file the disk would not let us read
};
