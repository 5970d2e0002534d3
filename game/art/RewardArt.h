#pragma once
#include <vector>

#include "engine/Sprite.h"

namespace art {

// Full-colour pictures of the reward screens:
//   chest_closed (a banded wooden chest, 220 x 196), reward_glow (a burst of rays behind a
//   won reward, 256 x 256), ui_lock (a padlock for locked power-ups, 96 x 112) and
//   ui_bubble (a soft round backdrop for a power-up icon, 150 x 150), and cards drawn at
//   their shown sizes: ui_card (a power-up entry, 318 x 236), ui_card_ring (its highlight,
//   340 x 258), ui_chest_slot (the window a chest opens onto, 206 x 196).
class RewardArt {
public:
    static std::vector<engine::SpriteRef> Build();
};

}  // namespace art
