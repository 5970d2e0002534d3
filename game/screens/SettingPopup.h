#pragma once
#include "game/screens/ControlUI.h"

// The settings popup. Shell for now: a titled panel and a close button.
class SettingPopup : public ControlUI {
public:
    void ShowSetting();
    void HideSetting();
};
