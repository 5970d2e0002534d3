#pragma once
#include "game/screens/ControlUI.h"

// The chest screen a run with three coins ends on. Shell for now (see the list of
// screens not built yet): a titled panel whose way on is the end-of-game screen; the
// coins are kept for the real chest.
class UIChest : public ControlUI {
public:
    void ShowChest();
    // Leaves the chest for the end-of-game screen.
    void Next();
};
