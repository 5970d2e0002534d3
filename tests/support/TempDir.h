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

// `dir` and a name inside it as std::filesystem joins them: with '/' on POSIX, with '\\'
// on Windows. For what messages name after a folder the code joined with std::filesystem.
inline std::string InFolder(const std::string& dir, const std::string& name) {
    return dir + char(std::filesystem::path::preferred_separator) + name;
}

// `text` with every '\\' made a '/' on Windows (unchanged elsewhere): for messages that
// name paths joined partly by std::filesystem and partly by hand.
inline std::string ForwardSlashes(std::string text) {
#ifdef _WIN32
    for (char& c : text)
        if (c == '\\') c = '/';
#endif
    return text;
}

}  // namespace testsupport
