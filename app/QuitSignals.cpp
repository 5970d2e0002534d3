/*
 * Keeps the last quit request in one process-wide flag, cleared on construction and set by the
 * handler.
 */
#include "app/QuitSignals.h"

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

}  // namespace

QuitSignals::QuitSignals() {
    quitSignal = 0;
    previousInt_ = std::signal(SIGINT, NoteQuit);
    previousTerm_ = std::signal(SIGTERM, NoteQuit);
}

QuitSignals::~QuitSignals() {
    // SIG_ERR means installing failed and is no handler to restore, so the default is used.
    std::signal(SIGINT, previousInt_ == SIG_ERR ? SIG_DFL : previousInt_);
    std::signal(SIGTERM, previousTerm_ == SIG_ERR ? SIG_DFL : previousTerm_);
}

bool QuitSignals::Requested() { return quitSignal != 0; }
