#pragma once
#include "game/screens/ControlUI.h"

// The small card over a paused run: the engine stands still beneath it (only input
// runs) until the player resumes, goes home (the run ends there) or quits the game.
class PauseCard : public ControlUI {
public:
    void Pause();
    void Resume();
    void Home();
    void QuitGame();
    bool Paused() const;
};
