#pragma once

namespace engine {
class GameObject;
}
class UiKit;
class PauseCard;

// Builds the pause card (resume, home, and quit the game where the app can quit) on its
// own canvas above everything.
class PauseLayout {
public:
    static PauseCard* Build(UiKit& kit, engine::GameObject* parent, bool canQuit = true);
};
