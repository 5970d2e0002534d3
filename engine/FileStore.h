#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Files in the data folder, behind an interface so that the engine stays free of
// platform headers and tests can put a failing disk underneath.
//
// Every operation that can fail takes an optional `error`: on failure it receives one
// line that names the path and the operating system's reason (for example
// "cannot write /home/a/prefs.txt (write): No space left on device"). Passing nullptr is
// allowed. Operations do not log; the caller decides how loud a failure is.
class FileStore {
public:
    virtual ~FileStore() = default;

    // True when something (file or folder) exists at `path`, or may exist but cannot be
    // looked at (no permission on the folder): the caller's read then says why.
    virtual bool Exists(const std::string& path) const = 0;

    // What is at `path`, found without opening it, so a reader can tell a folder or a FIFO
    // in place of its file from a missing file and say which. The default knows only what
    // Exists knows; stores over a real disk say more.
    enum class Entry { Missing, File, Folder, Other };
    virtual Entry KindOf(const std::string& path) const { return Exists(path) ? Entry::File : Entry::Missing; }

    // Removes the file at `path`. A missing file is not an error: afterwards it is gone
    // either way, which is all a reset needs.
    virtual bool Delete(const std::string& path, std::string* error) = 0;

    // The whole content of the file, or nullopt (with `error`) when it is missing, cannot
    // be read or is not a regular file (a folder, a FIFO, a device: never opened for reading,
    // so nothing in place of a file can block the game).
    virtual std::optional<std::string> Read(const std::string& path, std::string* error) const = 0;

    // Replaces the file at `path` with `data` as a whole: a reader, or the next start after
    // a crash or power cut, sees either the previous file or the new one, never a mix.
    // On failure the previous file is untouched and no temporary file is left behind.
    virtual bool WriteAtomic(const std::string& path, std::string_view data, std::string* error) = 0;

    // Moves `from` to `to`. NOTE: like the POSIX call it replaces an existing `to`; callers
    // that must not overwrite check Exists first.
    virtual bool Rename(const std::string& from, const std::string& to, std::string* error) = 0;

    // Creates the folder and any missing parents; an existing folder is success.
    virtual bool CreateDirectories(const std::string& path, std::string* error) = 0;

    // Names (not paths) of the entries of a folder, sorted; empty when it cannot be read.
    virtual std::vector<std::string> List(const std::string& dir) const = 0;

    // Returns once every write accepted so far is on the disk. Stores that write at once
    // have nothing to do; a write-behind store waits for its writer.
    virtual void Flush() {}
};

}  // namespace engine
