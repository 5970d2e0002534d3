#pragma once
#include "game/screens/ControlUI.h"

// Asks before the game closes on the player's own word (the pause card's quit, Esc on the
// home screen): Yes quits, No (or Esc) goes back to what was there. The window's close
// button and the system's end signal do not ask.
class QuitConfirm : public ControlUI {
public:
    void Ask() { Show(true); }
    void Yes();
    void No() { Show(false); }
};
