#pragma once
#include "game/screens/ControlUI.h"

// The small card over a paused run: the engine stands still beneath it (only input
// runs) until the player resumes or quits the game.
class PauseCard : public ControlUI {
public:
    static inline PauseCard* ins = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void Pause();
    void Resume();
    void QuitGame();
    bool Paused() const;
};
