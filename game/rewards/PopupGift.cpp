#include "game/rewards/PopupGift.h"

#include "game/screens/PopupUI.h"

void PopupGift::ShowGift() { PopupUI::ins->ChangePopup(MenuPopup::Gift); }
