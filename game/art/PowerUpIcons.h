#pragma once
#include <string>
#include <vector>

#include "engine/Sprite.h"

namespace art {

class Canvas;

// The six power-up icons, one per role, as the power-up records name them:
//   item_0 second chance (a heart that bounces back), item_1 extra continue (a play
//   arrow with a plus), item_2 double gift (two gift boxes), item_3 bonus-coin chance
//   (a coin with a clover), item_4 video apples (an apple on a play badge), item_5 double
//   experience (a star with rising chevrons).
// Each is a glossy tile of the role's colour, kSizePx square, so they read as one set
// on the level-up panel and the power-up screen.
class PowerUpIcons {
public:
    static constexpr int kRoleCount = 6;
    static constexpr int kSizePx = 160;

    static std::string Name(int role);
    static Canvas Paint(int role);
    static std::vector<engine::SpriteRef> Build();
};

}  // namespace art
