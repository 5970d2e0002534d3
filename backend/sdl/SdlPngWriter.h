#pragma once
#include <string>

#include "engine/Image.h"

struct SDL_Surface;

namespace backend {

// PNG files of drawn frames (screenshots), encoded with libpng in memory and then written
// with every step checked, so a full disk is an error and never a cut-short file.
class SdlPngWriter {
public:
    // `surface` must be SDL_PIXELFORMAT_RGBA32. False with `reason` on failure.
    static bool Encode(SDL_Surface* surface, std::string& out, std::string& reason);
    // Writes encoded bytes to `path`; on failure nothing is left at `path`.
    static bool WriteFile(const std::string& png, const std::string& path, std::string& reason);
    // Both of the above.
    static bool Write(SDL_Surface* surface, const std::string& path, std::string& reason);
    // The same for a picture made in memory (the game's icon).
    static bool Write(const engine::Image& image, const std::string& path, std::string& reason);
};

}  // namespace backend
