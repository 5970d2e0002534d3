#pragma once

namespace engine {
class GameObject;
}
class UiKit;
class Revive;

// Builds the revive popup over the gameplay screen, inactive.
class ReviveLayout {
public:
    static Revive* Build(UiKit& kit, engine::GameObject* parent);
};
