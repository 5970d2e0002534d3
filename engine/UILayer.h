#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Button;
class Engine;

// A button as the player sees it now: where it is on the canvas.
struct ButtonSpot {
    Button* button = nullptr;
    Vec2 center{};  // canvas units, origin at the centre, y up
    Vec2 size{};
};

// The buttons a player can reach on the top layer: active, interactable buttons drawn
// above the last full-screen click blocker (a popup's shade), in reading order (rows
// from the top, left to right within a row). The same list for taps by name, the
// keyboard focus and the trace.
std::vector<ButtonSpot> TopLayerButtons(Engine& engine);

// The object's name, or "Parent/Child" paths: the spot whose path ends with the given
// name or path. Searches the top layer first, then every active interactable button.
// Null when there is none.
const ButtonSpot* FindButtonSpot(const std::vector<ButtonSpot>& spots, const std::string& nameOrPath);
std::vector<ButtonSpot> AllActiveButtons(Engine& engine);
// "Parent/Child" path of a button's object from its canvas root down.
std::string ButtonPath(const Button& button);

}  // namespace engine
