#pragma once
#include <vector>

#include "engine/Sprite.h"

namespace art {

// The knife shop's own shapes, drawn at the sizes the shop shows them:
//   shop_rays (256 x 256 sunburst, white, fading outwards; a faint glow behind the
//   showcased knife, drawn larger: painted at 512 it cost the shop's first frame 15 ms
//   and looked no different), shop_glow (soft disc),
//   shop_cell (140 x 140 rounded tile), shop_frame (156 x 156 rounded ring of a
//   selected tile), shop_slot (the faint inset where a locked knife's silhouette sits).
// White, so the layout tints them.
class ShopArt {
public:
    static constexpr int kRaysPx = 256;
    static constexpr int kRayCount = 14;
    static constexpr int kCellPx = 140;
    static constexpr int kFramePx = 156;

    static std::vector<engine::SpriteRef> Build();
};

}  // namespace art
