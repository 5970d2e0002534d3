#pragma once

namespace engine {
class GameObject;
}

class PopupGift;
class UiBuilder;

// The timed gift: its popup on `canvas`, and its three signs on the home screen `home`
// (the open-gift button, the closed look, the ready marker).
class GiftLayout {
public:
    static PopupGift* Build(UiBuilder& b, engine::GameObject* canvas, engine::GameObject* home);
};
