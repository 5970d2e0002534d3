#pragma once
#include <vector>

#include "game/shop/PageScroll.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class UIShop;

// The knife shop screen: the showcase with its light rays, the owned counter and use-all
// switch, the unlock button of the selected knife, the snapping pages of knife tiles with
// their dots, and the random unlock or the page's progress bar. Built hidden.
class ShopLayout {
public:
    static UIShop* Build(engine::Engine& e, engine::GameObject* canvas, const std::vector<PageScroll>& pages);
};
