#pragma once

namespace engine {
class GameObject;
}
class UiKit;
class UIChest;

// Builds the chest screen under parent, inactive; a shell until it is built.
class ChestLayout {
public:
    static UIChest* Build(UiKit& kit, engine::GameObject* parent);
};
