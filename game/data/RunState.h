#pragma once
#include "game/data/GameStatus.h"
#include "game/data/ModePlay.h"

// The run in play as the player state, the level system and the target see it, and the
// calls that hand a run back to the game. The game controller implements it and publishes
// itself in `current` for as long as it lives (nobody in play reads as null).
class RunState {
public:
    static inline RunState* current = nullptr;

    virtual GameStatus RunStatus() const = 0;
    virtual ModePlay RunMode() const = 0;
    virtual int RunChallenge() const = 0;  // the challenge ladder's id; meaningful in Challenge mode
    virtual int RunStageCount() const = 0; // stages cleared in this run (countStage)

    // Continue the game after a boss's experience run (the level-up panel's OK).
    virtual void AfterBoss() = 0;
    virtual void AfterChallengeBoss() = 0;
    // Opens the rescue offer over the game-play screen (the debug key E).
    virtual void UIRevive() = 0;

protected:
    RunState() = default;
    ~RunState() = default;
};
