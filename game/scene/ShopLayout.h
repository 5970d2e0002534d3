#pragma once

namespace engine {
class GameObject;
}
class UiKit;
class UIShop;

// Builds the knife shop screen under parent, inactive; a shell until it is built.
class ShopLayout {
public:
    static UIShop* Build(UiKit& kit, engine::GameObject* parent);
};
