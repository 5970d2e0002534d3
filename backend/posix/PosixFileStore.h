#pragma once
#include "engine/FileStore.h"

namespace backend {

// The data folder on a POSIX file system. WriteAtomic is the classic recipe: write a
// temporary file in the same folder, fsync it, rename it over the old file, fsync the
// folder so the rename itself survives a power cut.
class PosixFileStore : public engine::FileStore {
public:
    bool Exists(const std::string& path) const override;
    Entry KindOf(const std::string& path) const override;
    bool Delete(const std::string& path, std::string* error) override;
    std::optional<std::string> Read(const std::string& path, std::string* error) const override;
    bool WriteAtomic(const std::string& path, std::string_view data, std::string* error) override;
    bool Rename(const std::string& from, const std::string& to, std::string* error) override;
    bool CreateDirectories(const std::string& path, std::string* error) override;
    std::vector<std::string> List(const std::string& dir) const override;

private:
    // Distinguishes temporary files of successive writes within one process.
    unsigned long long tempCounter_ = 0;
};

}  // namespace backend
