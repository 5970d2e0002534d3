#pragma once
#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class PopupUI;
class UI;

// Builds the canvases and puts every screen and popup on them, each from its own layout
// file: the background layer, the screens, the shared overlay, the popups with the
// not-enough notices, and the pause card on top.
class ScreenLayout {
public:
    struct Result {
        UI* ui = nullptr;
        PopupUI* popups = nullptr;
        std::vector<engine::GameObject*> imageDola;
    };
    static Result Build(engine::Engine& e, bool canQuit = true);
};
