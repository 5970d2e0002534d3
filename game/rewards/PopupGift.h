#pragma once
#include "game/screens/ControlUI.h"

// The timed gift popup. Shell for now: a titled panel and a close button.
class PopupGift : public ControlUI {
public:
    void ShowGift();
};
