#include "game/screens/SettingPopup.h"

#include "game/screens/PopupUI.h"

void SettingPopup::ShowSetting() { PopupUI::ins->ChangePopup(MenuPopup::Setting); }
void SettingPopup::HideSetting() { PopupUI::ins->ChangePopup(MenuPopup::None); }
