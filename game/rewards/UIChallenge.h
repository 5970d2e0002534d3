#pragma once
#include "game/screens/ControlUI.h"

// The challenge ladder. Shell for now: a titled panel and the way back home.
class UIChallenge : public ControlUI {
public:
    void ShowChallenge();
};
