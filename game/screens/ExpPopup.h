#pragma once
#include "game/screens/ControlUI.h"

// The experience popup, shown and hidden directly (never through a popup switch). Shell
// for now: a titled panel and a close button.
class ExpPopup : public ControlUI {};
