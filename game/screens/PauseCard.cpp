#include "game/screens/PauseCard.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "game/play/ControlGame.h"
#include "game/screens/QuitConfirm.h"
#include "game/screens/UI.h"
#include "game/screens/UIHome.h"

void PauseCard::Pause() {
    Show(true);
    engine().SetPaused(true);
}

void PauseCard::Resume() {
    engine().SetPaused(false);
    Show(false);
}

void PauseCard::Home() {
    // NOTE: the run is left before the engine runs again, so no tick of it plays out
    // behind the home screen.
    if (ControlGame::ins) ControlGame::ins->LeaveRun();
    Resume();
    if (UI::ins && UI::ins->home) UI::ins->home->ShowHome();
}

void PauseCard::QuitGame() {
    if (quitConfirm) quitConfirm->Ask();
    else engine().RequestQuit();
}

bool PauseCard::Paused() const { return engine().paused(); }
