#pragma once
#include "engine/Math.h"

namespace engine {

class Engine;

// Delivers a press at a canvas point to the topmost interactable button under it.
// Buttons hidden by a raycast-target image drawn above them, or inside a group that does
// not block raycasts, are skipped. Returns true when a button was clicked.
bool DispatchClick(Engine& engine, Vec2 canvasPoint);

}  // namespace engine
