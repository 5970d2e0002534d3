#pragma once

namespace backend {

// While an instance lives, the Windows console's Ctrl+C, Ctrl+Break, close, log-off and
// shut-down events reach the window as SDL_QUIT, its close button's quit: the game hears
// it and the saves are flushed. (On POSIX, SDL turns SIGINT and SIGTERM into the same
// event itself.) A second event while the quit is under way ends the process at once.
// Does nothing on other systems.
class SdlConsoleQuit {
public:
    SdlConsoleQuit();
    ~SdlConsoleQuit();
    SdlConsoleQuit(const SdlConsoleQuit&) = delete;
    SdlConsoleQuit& operator=(const SdlConsoleQuit&) = delete;
};

}  // namespace backend
