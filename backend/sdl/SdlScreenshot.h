#pragma once
#include <string>

namespace engine {
class Engine;
}

namespace backend {

class SdlAdvertising;

// Pictures of the game without a window: the current state drawn by SDL's software
// renderer onto a surface in memory, with the window's own drawing code, saved as PNG.
// Needs no display and does not start SDL's video subsystem.
class SdlScreenshot {
public:
    static constexpr int kDefaultWidth = 720;
    static constexpr int kDefaultHeight = 1280;

    // Renders the engine's scene as it is now at width x height pixels (letterboxed like
    // a window of that size) and writes it to `path`. On failure returns false with one
    // line naming the path and the reason in `error` (which may be null). With `ads`, its
    // banner and open card are drawn as the window draws them.
    static bool RenderToPng(engine::Engine& engine, const std::string& path, int width = kDefaultWidth,
                            int height = kDefaultHeight, std::string* error = nullptr,
                            SdlAdvertising* ads = nullptr);
};

}  // namespace backend
