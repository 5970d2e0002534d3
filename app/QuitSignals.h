#pragma once
#include <csignal>

// SIGINT and SIGTERM as a polite quit while an instance lives: the handler only notes the
// request, and the run loop turns it into the app's ordinary quit (the game hears it, the
// saves are flushed) at its next tick. A second signal while that is under way ends the
// process at once. The previous handlers come back when the instance goes. On Windows
// the console's Ctrl+C, Ctrl+Break, close, log-off and shut-down events count the same.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    static bool Requested();

private:
    void (*previousInt_)(int);
    void (*previousTerm_)(int);
};
