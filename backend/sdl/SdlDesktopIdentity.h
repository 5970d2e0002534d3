#pragma once
#include <string>

#include "engine/Image.h"

struct SDL_Window;

namespace backend {

// How a desktop tells the game's window apart and matches it to the menu entry
// (whirlwood.desktop): the window's class (X11's WM_CLASS, Wayland's app id) is the
// entry's StartupWMClass and file name, and the window carries the entry's icon, so the
// task bar shows the game's own picture and groups it under the entry.
class SdlDesktopIdentity {
public:
    static constexpr const char* kWindowClass = "whirlwood";
    // An icon larger than this (either side) is refused, not decoded: it would only be
    // scaled down, and a bad file must not cost the start a huge picture.
    static constexpr int kMaxIconPx = 1024;

    // Before SDL's video starts, which is when SDL reads the class. Without this SDL names
    // the window after the executable's file, which a renamed copy or a wrapper changes.
    // A class the player set in SDL's own variables (SDL_VIDEO_X11_WMCLASS,
    // SDL_VIDEO_WAYLAND_WMCLASS) is kept.
    static void NameWindowClass();

    // The square RGBA picture in the PNG file at `path`. False with one line in `error`
    // naming the file when it is missing, not a PNG, or larger than kMaxIconPx.
    static bool LoadIcon(const std::string& path, engine::Image& icon, std::string* error);
    // Gives the window the icon in `path` (LoadIcon); on failure the window keeps what the
    // desktop gives it, and `error` says why.
    static bool SetIcon(SDL_Window* window, const std::string& path, std::string* error);
};

}  // namespace backend
