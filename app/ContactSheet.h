#pragma once
#include <string>
#include <vector>

#include "engine/Sprite.h"

namespace art {
class ArtLibrary;
}

// Lays sprites out in a labelled grid over a checkerboard (so transparency shows) and
// writes it as an uncompressed 24-bit BMP: a picture a person can open anywhere, made with
// the standard library alone. An authoring aid: the game itself never writes one.
class ContactSheet {
public:
    // cellPx: the largest side a sprite gets in its cell (bigger sprites are scaled down).
    // Returns false and fills `error` (naming the path) when the file cannot be written.
    static bool WriteBmp(const std::vector<engine::SpriteRef>& sprites, int cellPx, int columns,
                         const std::string& path, std::string& error);

    // The named sprites of `library` (all when `names` is empty; unknown names are skipped),
    // as many to a row as fit 2048 pixels.
    static bool Write(const art::ArtLibrary& library, const std::string& path, const std::vector<std::string>& names,
                      int cellPx, std::string& error);
};
