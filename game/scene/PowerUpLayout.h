#pragma once

namespace engine {
class GameObject;
}

class UiBuilder;
class UIPowerUp;

// The power-up screen: the level and experience bar, a card per power-up, the upgrade
// button and the detail popup.
class PowerUpLayout {
public:
    static UIPowerUp* Build(UiBuilder& b, engine::GameObject* canvas);
};
