#pragma once

namespace engine {
class GameObject;
}
class UiKit;
class ExpPopup;

// Builds the experience popup under parent, inactive; a shell until it is built.
class ExpLayout {
public:
    static ExpPopup* Build(UiKit& kit, engine::GameObject* parent);
};
