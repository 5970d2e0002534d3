#pragma once

namespace engine {
class GameObject;
}
class UiKit;
class UIPowerUp;

// Builds the power-up screen under parent, inactive; a shell until it is built.
class PowerUpLayout {
public:
    static UIPowerUp* Build(UiKit& kit, engine::GameObject* parent);
};
