#pragma once

namespace engine {
class GameObject;
}
class UiKit;
class PopupGift;

// Builds the timed gift popup under parent, inactive; a shell until it is built.
class GiftLayout {
public:
    static PopupGift* Build(UiKit& kit, engine::GameObject* parent);
};
