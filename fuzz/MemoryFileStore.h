#pragma once
#include <map>

#include "engine/FileStore.h"

namespace fuzzing {

// Files held in memory, so a fuzz input can be "the file on disk" thousands of times a
// second without touching a real disk. Folders exist implicitly.
class MemoryFileStore : public engine::FileStore {
public:
    void Put(const std::string& path, std::string data) { files_[path] = std::move(data); }

    bool Exists(const std::string& path) const override;
    bool Delete(const std::string& path, std::string* error) override;
    std::optional<std::string> Read(const std::string& path, std::string* error) const override;
    bool WriteAtomic(const std::string& path, std::string_view data, std::string* error) override;
    bool Rename(const std::string& from, const std::string& to, std::string* error) override;
    bool CreateDirectories(const std::string& path, std::string* error) override;
    std::vector<std::string> List(const std::string& dir) const override;

private:
    std::map<std::string, std::string> files_;
};

}  // namespace fuzzing
