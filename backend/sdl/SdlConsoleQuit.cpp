#include "backend/sdl/SdlConsoleQuit.h"

#ifdef _WIN32
#include <SDL.h>

#include <atomic>

#include <windows.h>

namespace {

std::atomic<bool> quitSent{false};

// Runs on a thread the system starts for the event; SDL_PushEvent may be called there.
BOOL WINAPI SendQuit(DWORD event) {
    // Asked twice: FALSE hands the event to the default handler, which ends the process.
    if (quitSent.exchange(true)) return FALSE;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) return TRUE;
    // NOTE: for close, log-off and shut-down the system ends the process as soon as this
    // returns (or after about five seconds), so this waits while the window quits and
    // saves and the process ends itself by leaving main.
    ::Sleep(5000);
    return TRUE;
}

}  // namespace

namespace backend {

SdlConsoleQuit::SdlConsoleQuit() {
    quitSent = false;
    ::SetConsoleCtrlHandler(SendQuit, TRUE);
}

SdlConsoleQuit::~SdlConsoleQuit() { ::SetConsoleCtrlHandler(SendQuit, FALSE); }

}  // namespace backend
#else
namespace backend {

SdlConsoleQuit::SdlConsoleQuit() = default;
SdlConsoleQuit::~SdlConsoleQuit() = default;

}  // namespace backend
#endif
