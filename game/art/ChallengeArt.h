#pragma once
#include <string>
#include <vector>

#include "engine/Sprite.h"

namespace art {

class Canvas;

// The challenge pictures, one medallion per ladder as the challenge records name them
// ("challenge_<n>"): 0 a trail through pines, 1 a spinning saw blade, 2 a storm cloud
// with lightning, 3 an old oak under the moon. Each is a scene in a gold-rimmed disc,
// kSizePx square, shown on the challenge screen, the win popup and the failed-rung
// logo of the end screen. Also "challenge_flare": soft white light rays (kFlarePx
// square) that UI colours tint, turned behind a won knife.
class ChallengeArt {
public:
    static constexpr int kPictureCount = 4;
    static constexpr int kSizePx = 200;
    static constexpr int kFlarePx = 256;

    static std::string Name(int challenge);
    static Canvas Paint(int challenge);
    static Canvas Flare();
    static std::vector<engine::SpriteRef> Build();
};

}  // namespace art
