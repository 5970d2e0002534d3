#pragma once
#include <string>
#include <vector>

#include "engine/Sprite.h"

namespace art {

// Lays sprites out in a labelled grid over a checkerboard (so transparency shows) and
// writes it as an uncompressed 24-bit BMP: a picture a person can open anywhere, made with
// the standard library alone.
class ContactSheet {
public:
    // cellPx: the largest side a sprite gets in its cell (bigger sprites are scaled down).
    // Returns false and fills `error` (naming the path) when the file cannot be written.
    static bool WriteBmp(const std::vector<engine::SpriteRef>& sprites, int cellPx, int columns,
                         const std::string& path, std::string& error);
};

}  // namespace art
