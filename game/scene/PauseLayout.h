#pragma once

namespace engine {
class GameObject;
}
class UiKit;
class PauseCard;

// Builds the pause card (resume, quit the game) on its own canvas above everything.
class PauseLayout {
public:
    static PauseCard* Build(UiKit& kit, engine::GameObject* parent);
};
