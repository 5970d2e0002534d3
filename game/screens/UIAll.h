#pragma once
#include "game/screens/ControlUI.h"

// The overlay shared by the hub screens (the coin row and the corner buttons above
// them); shown by the home screen, hidden by the power-up screen.
class UIAll : public ControlUI {};
