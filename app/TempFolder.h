#pragma once
#include <optional>
#include <string>

// A new private folder under the system's temporary folder, named `stem` and a unique
// suffix (a replay's data folder, a test's scratch folder). The caller removes it.
class TempFolder {
public:
    // The folder's path with '/' between its parts on every system; nullopt when none
    // could be made.
    static std::optional<std::string> Make(const std::string& stem);
};
