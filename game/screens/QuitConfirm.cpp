/*
 * Hides the question, then asks the engine to quit.
 */
#include "game/screens/QuitConfirm.h"

#include "engine/Engine.h"

void QuitConfirm::Yes() {
    Show(false);
    engine().RequestQuit();
}
