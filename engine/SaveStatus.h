#pragma once
#include <string>

namespace engine {

// Whether the player's progress is being kept: every store that fails to write a save
// says so here, and says again when writing works once more.
class SaveStatus {
public:
    static void Failed(const std::string& reason);
    static void Succeeded();
};

}  // namespace engine
