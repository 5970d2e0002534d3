#pragma once
// A deliberate upward include: the layer check must fail on it.
#include "game/screens/Screen.h"
