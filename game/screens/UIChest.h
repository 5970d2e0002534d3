#pragma once
#include "game/screens/ControlUI.h"

// STAND-IN until the chest screen is built: a run that ends with three coins goes to the
// end-of-game screen and the coins are kept for the real chest.
class UIChest : public ControlUI {
public:
    void ShowChest();
};
