#pragma once
#include <vector>

namespace engine {
class GameObject;
}
class UiKit;
class UIBackGround;
class UIAll;

// The two layers outside the screen switch: the background with the apple counter and
// the row of bonus coins (the chest's keys), and the shared overlay above the screens.
class BackgroundLayout {
public:
    static UIBackGround* Build(UiKit& kit, engine::GameObject* parent, std::vector<engine::GameObject*>& coins);
    static UIAll* BuildOverlay(UiKit& kit, engine::GameObject* parent);
};
