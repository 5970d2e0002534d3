#pragma once
#include "game/screens/ControlUI.h"

// The unlocked-knife popup over the gameplay screen. Shell for now: a titled panel and
// a close button.
class PopupUnlockKnife : public ControlUI {
public:
    void NoThanks();
};
