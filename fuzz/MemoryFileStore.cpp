/*
 * Keeps every file as one entry in a map from full path to bytes, so reading, renaming and listing
 * are plain map work. Errors are worded like a disk's, and the caller may pass null for the error
 * text.
 */
#include "fuzz/MemoryFileStore.h"

namespace fuzzing {

bool MemoryFileStore::Exists(const std::string& path) const { return files_.count(path) > 0; }

// Deleting a path that is not there also succeeds.
bool MemoryFileStore::Delete(const std::string& path, std::string*) {
    files_.erase(path);
    return true;
}

std::optional<std::string> MemoryFileStore::Read(const std::string& path, std::string* error) const {
    auto it = files_.find(path);
    if (it == files_.end()) {
        if (error) *error = "cannot read " + path + ": No such file or directory";
        return std::nullopt;
    }
    return it->second;
}

bool MemoryFileStore::WriteAtomic(const std::string& path, std::string_view data, std::string*) {
    files_[path] = std::string(data);
    return true;
}

// A file already at the target is replaced.
bool MemoryFileStore::Rename(const std::string& from, const std::string& to, std::string* error) {
    auto it = files_.find(from);
    if (it == files_.end()) {
        if (error) *error = "cannot rename " + from + ": No such file or directory";
        return false;
    }
    files_[to] = std::move(it->second);
    files_.erase(from);
    return true;
}

bool MemoryFileStore::CreateDirectories(const std::string&, std::string*) { return true; }

// Direct children only: for "/data", "/data/a" is listed as "a" but "/data/sub/b" is left out.
// Names come in map order, so sorted.
std::vector<std::string> MemoryFileStore::List(const std::string& dir) const {
    std::vector<std::string> names;
    const std::string prefix = dir + "/";
    for (const auto& [path, data] : files_) {
        if (path.rfind(prefix, 0) == 0 && path.find('/', prefix.size()) == std::string::npos)
            names.push_back(path.substr(prefix.size()));
    }
    return names;
}

}  // namespace fuzzing
