#include "game/rewards/UIPowerUp.h"

#include "game/screens/UI.h"

void UIPowerUp::ShowPower() { UI::ins->ChangeUI(MenuUI::Power); }
