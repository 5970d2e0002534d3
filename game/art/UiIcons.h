#pragma once
#include <string>
#include <vector>

#include "engine/Sprite.h"

namespace art {

// The role icons of the buttons, white on clear (UI colours tint them), 96 x 96:
//   icon_play, icon_shop, icon_challenge, icon_power, icon_gift, icon_settings,
//   icon_back, icon_close, icon_video, icon_home, icon_leaderboard, icon_pause,
//   icon_apple_outline (unused by roles; a badge mark), icon_gamepad (the controls).
// Also ui_focus_corner, a quarter ring the focus ring is drawn from, and ui_focus_round,
// the ring around a round button.
class UiIcons {
public:
    static std::vector<engine::SpriteRef> Build();
    static std::vector<std::string> RoleIcons();
};

}  // namespace art
