/*
 * Switches to the challenge screen; UI::ins must already be set.
 */
#include "game/rewards/UIChallenge.h"

#include "game/screens/UI.h"

void UIChallenge::ShowChallenge() { UI::ins->ChangeUI(MenuUI::Challenge); }
