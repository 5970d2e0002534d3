#include "game/rewards/UIChest.h"

#include "game/screens/UI.h"
#include "game/screens/UIEndGame.h"

void UIChest::ShowChest() { UI::ins->ChangeUI(MenuUI::Chest); }

void UIChest::Next() {
    if (UI::ins && UI::ins->endGame) UI::ins->endGame->ShowEndGame();
}
