#pragma once
#include "game/screens/ControlUI.h"

// The next-challenge popup over the gameplay screen. Shell for now: a titled panel and
// the way home.
class PopupWinChallenge : public ControlUI {
public:
    void Home();
};
