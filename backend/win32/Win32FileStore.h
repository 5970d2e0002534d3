#pragma once
#include "engine/FileStore.h"

namespace backend {

// The data folder on Windows, with the same contract and the same error texts as the
// POSIX store. WriteAtomic writes a temporary file in the same folder, flushes it to the
// disk (FlushFileBuffers), then moves it over the old file with MoveFileExW
// (REPLACE_EXISTING | WRITE_THROUGH: the move itself is on the disk when it returns).
// Paths are the process's narrow strings (the ANSI code page, UTF-8 under the game's
// manifest), turned into wide ones for every call.
class Win32FileStore : public engine::FileStore {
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
