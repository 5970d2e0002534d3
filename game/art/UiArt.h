#pragma once
#include <vector>

#include "engine/Sprite.h"
#include "engine/SpriteCache.h"

namespace art {

// The plain shapes the screens are built from, white so that UI colours tint them:
//   ui_panel (rounded rectangle), ui_button (pill), ui_dot (disc), ui_white (square),
//   ui_ring (circle outline), ui_knife_icon (a knife silhouette, tip up), and the
//   panels at their shown sizes: ui_panel_popup (600 x 620), ui_panel_score (560 x 360).
// Build also returns the role icons (UiIcons) and the challenge pictures (ChallengeArt).
class UiArt {
public:
    // Declared at once, painted by `cache` when first drawn.
    static std::vector<engine::SpriteRef> Build(engine::SpriteCache& cache);
};

}  // namespace art
