#pragma once
#include <vector>

#include "game/data/PageScroll.h"

namespace engine {
class GameObject;
}
class UiKit;
class UIShop;

// The knife shop screen: the showcase with its light rays, the owned counter and use-all
// switch, apples for a video, the unlock button of the selected knife, and at the bottom
// the random unlock or the page's progress bar. Build makes the screen, hidden;
// BuildPages adds the snapping pages of knife tiles and their dots, one per content page.
class ShopLayout {
public:
    static UIShop* Build(UiKit& kit, engine::GameObject* parent);
    static void BuildPages(UiKit& kit, UIShop& shop, const std::vector<PageScroll>& pages);
};
