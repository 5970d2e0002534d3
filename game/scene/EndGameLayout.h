#pragma once

namespace engine {
class GameObject;
}
class UiKit;
class UIEndGame;

// Builds the end-of-game screen, inactive.
class EndGameLayout {
public:
    static UIEndGame* Build(UiKit& kit, engine::GameObject* parent);
};
