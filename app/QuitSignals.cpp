#include "app/QuitSignals.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

volatile std::sig_atomic_t quitSignal = 0;

extern "C" void NoteQuit(int signal) {
    if (quitSignal) {
        // Asked twice: the player means it.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    quitSignal = signal;
}

#ifdef _WIN32
// Ctrl+C and Ctrl+Break in the console, the console window's close button, log-off and
// shut-down. Runs on a thread of its own that the system starts.
BOOL WINAPI NoteConsoleQuit(DWORD event) {
    // Asked twice: FALSE hands the event to the default handler, which ends the process.
    if (quitSignal) return FALSE;
    quitSignal = SIGINT;
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) return TRUE;
    // NOTE: for close, log-off and shut-down the system ends the process as soon as this
    // returns (or after about five seconds), so this waits while the ordinary quit saves
    // and the process ends itself by leaving main.
    ::Sleep(5000);
    return TRUE;
}
#endif

}  // namespace

QuitSignals::QuitSignals() {
    quitSignal = 0;
    previousInt_ = std::signal(SIGINT, NoteQuit);
    previousTerm_ = std::signal(SIGTERM, NoteQuit);
#ifdef _WIN32
    ::SetConsoleCtrlHandler(NoteConsoleQuit, TRUE);
#endif
}

QuitSignals::~QuitSignals() {
#ifdef _WIN32
    ::SetConsoleCtrlHandler(NoteConsoleQuit, FALSE);
#endif
    std::signal(SIGINT, previousInt_ == SIG_ERR ? SIG_DFL : previousInt_);
    std::signal(SIGTERM, previousTerm_ == SIG_ERR ? SIG_DFL : previousTerm_);
}

bool QuitSignals::Requested() { return quitSignal != 0; }
