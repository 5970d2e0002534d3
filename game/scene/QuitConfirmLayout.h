#pragma once

namespace engine {
class GameObject;
}
class UiKit;
class QuitConfirm;

// Builds the "quit the game?" question on the pause canvas, above the pause card.
class QuitConfirmLayout {
public:
    static QuitConfirm* Build(UiKit& kit, engine::GameObject* parent);
};
