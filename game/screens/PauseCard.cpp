/*
 * Shows and hides the card together with the engine's pause state; Paused asks the engine, not
 * whether the card is visible.
 */
#include "game/screens/PauseCard.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

void PauseCard::Awake() { ins = this; }

void PauseCard::OnDestroy() {
    if (ins == this) ins = nullptr;
}

void PauseCard::Pause() {
    Show(true);
    engine().SetPaused(true);
}

void PauseCard::Resume() {
    engine().SetPaused(false);
    Show(false);
}

void PauseCard::QuitGame() { engine().RequestQuit(); }

bool PauseCard::Paused() const { return engine().paused(); }
