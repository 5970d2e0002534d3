#pragma once
#include "game/screens/ControlUI.h"

class QuitConfirm;

// The small card over a paused run: the engine stands still beneath it (only input
// runs) until the player resumes, goes home or quits the game.
class PauseCard : public ControlUI {
public:
    QuitConfirm* quitConfirm = nullptr;  // scene value: asks before quitting

    void Pause();
    void Resume();
    // Ends the run as a run ending does (recorded, its objects put away) and goes home.
    void GoHome();
    // Asks first; the card stays under the question.
    void QuitGame();
    bool Paused() const;
};
