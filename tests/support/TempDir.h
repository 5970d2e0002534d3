#pragma once
#include <filesystem>
#include <string>

#include "app/TempFolder.h"

namespace testsupport {

// A fresh folder under the system temp dir, removed with everything in it at the end.
class TempDir {
public:
    TempDir() {
        path_ = TempFolder::Make("whirlwood-test").value_or(
            (std::filesystem::temp_directory_path() / "whirlwood-test").generic_string());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace testsupport
