#pragma once

namespace engine {
class GameObject;
}
class UiKit;
class PopupGift;
class UIHome;

// The timed gift: its popup under `parent`, and its three signs on the home screen: the
// home's gift button (shown while a gift is ready), a closed look in its place (while not)
// and a ready marker on its corner. The three share one slot, so they slide in and out
// with the home screen's bottom row.
class GiftLayout {
public:
    static PopupGift* Build(UiKit& kit, engine::GameObject* parent, UIHome* home);
};
