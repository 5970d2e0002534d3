#pragma once
#include <string>

namespace engine {

// Whether the player's progress reaches its storage: the one place every layer that saves
// (the file stores, the page's storage) reports to, and the in-game notice reads from.
//
// - Failed(reason) records the latest problem, a few words a player understands
//   ("disk full"); the notice shows "Progress can't be saved: " + reason until
//   Succeeded() is called after a save that worked.
// - Safe from any thread (the save writer reports from its own).
class SaveStatus {
public:
    static void Failed(const std::string& reason);
    static void Succeeded();

    // The latest problem, empty while saving works.
    static std::string Problem();
    // The notice's text for Problem(), empty while saving works.
    static std::string Notice();
    // Changes whenever Problem() does, so a screen can look without copying strings.
    static unsigned long long Version();

    // The few words for a store's error line ("... : No space left on device"): "disk
    // full", "the disk is read-only", "no permission", "the data folder is missing", or
    // "a write error".
    static std::string ReasonOf(const std::string& error);
    // True when a store's error line says the disk kept the game from a file (no
    // permission, an I/O error), not that the file is bad: the file may be fine.
    static bool IsAccessError(const std::string& error);
    // What Problem() says while a save file the game could not read waits to be read again.
    static constexpr const char* kUnreadable = "a save file can't be read";
};

}  // namespace engine
