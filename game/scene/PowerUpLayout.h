#pragma once

namespace engine {
class GameObject;
}

class UiKit;
class UIPowerUp;

// The power-up screen: the level and experience bar, a card per power-up, the upgrade
// button and the detail popup.
class PowerUpLayout {
public:
    static UIPowerUp* Build(UiKit& kit, engine::GameObject* parent);
};
