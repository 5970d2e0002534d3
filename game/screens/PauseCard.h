#pragma once
#include "game/screens/ControlUI.h"

class QuitConfirm;

// The small card over a paused run: the engine stands still beneath it (only input
// runs) until the player resumes, goes home (the run ends there) or quits the game.
class PauseCard : public ControlUI {
public:
    QuitConfirm* quitConfirm = nullptr;  // scene value: asks before quitting

    void Pause();
    void Resume();
    void Home();
    // Asks first; the card stays under the question.
    void QuitGame();
    bool Paused() const;
};
