/*
 * Logs that the chest was reached, then hands over to the end-of-game screen when there is one.
 */
#include "game/screens/UIChest.h"

#include "engine/Log.h"
#include "game/screens/UI.h"
#include "game/screens/UIEndGame.h"

void UIChest::ShowChest() {
    engine::Log::Info("Chest: three coins held; the chest screen is not built yet");
    if (UI::ins && UI::ins->endGame) UI::ins->endGame->ShowEndGame();
}
