#pragma once

namespace engine {
class GameObject;
}

class UiKit;
class UIChest;

// The chest screen: the coin row, a grid of chests (more than a visit can open) and the
// choice buttons.
class ChestLayout {
public:
    static UIChest* Build(UiKit& kit, engine::GameObject* parent);
};
