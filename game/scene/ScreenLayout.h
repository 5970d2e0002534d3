#pragma once
#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class UI;

// Builds the canvases and every screen with its layout: the background layer with the
// apple counter and coin row, the home screen, the HUD with its popups, the end screen.
class ScreenLayout {
public:
    struct Result {
        UI* ui = nullptr;
        std::vector<engine::GameObject*> imageDola;
    };
    static Result Build(engine::Engine& e);
};
