#pragma once
#include "game/screens/ControlUI.h"

// The power-up screen. Shell for now: a titled panel and the way back home.
class UIPowerUp : public ControlUI {
public:
    void ShowPower();
    // Refreshes every entry (after a level-up).
    void InitItem() {}
};
