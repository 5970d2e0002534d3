/*
 * Owns one SDL window and the renderer attached to it. Open must succeed before the drawing, size
 * and fullscreen calls, which rely on both handles; it creates the window hidden, tries renderers
 * from accelerated down to plain software, and records what the one obtained really offers. Sizes
 * come in two units, window coordinates and output pixels, and saving a frame reads output pixels
 * back from the renderer.
 */
#include "backend/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "backend/sdl/SdlPngWriter.h"
#include "engine/Log.h"

namespace backend {
namespace {

// A window taller than the display would hide the bottom of the play field; shrink it,
// keeping its shape, to fit the usable area with room for decorations.
void FitToDisplay(int& width, int& height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    constexpr float kDecorationShare = 0.92f;
    // The tighter side decides, and the 1 keeps a window from being enlarged: 720 x 1280 on a
    // usable area of 1920 x 1080 gives 993.6 / 1280 = 0.776, so 558 x 993.
    float fit = std::min({1.0f, usable.w * kDecorationShare / float(width), usable.h * kDecorationShare / float(height)});
    if (fit >= 1.0f) return;
    width = std::max(1, int(float(width) * fit));
    height = std::max(1, int(float(height) * fit));
}

}  // namespace

SdlWindow::~SdlWindow() {
    // The renderer is tied to the window, so it is destroyed first; a handle left null by a failed
    // Open is skipped.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlWindow::Open(const std::string& title, int width, int height, bool fullscreen, std::string* error) {
    // Raised before the fit, so FitToDisplay never divides by zero.
    width = std::max(width, 90);
    height = std::max(height, 160);
    FitToDisplay(width, height);
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        if (error) *error = SDL_GetError();
        return false;
    }
    id_ = SDL_GetWindowID(window_);
    SDL_SetWindowMinimumSize(window_, 90, 160);

    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        engine::Log::Warning(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
    }
    // Last try, without asking for vsync, in case that request is what made the software renderer
    // fail.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        if (error) *error = SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        // Read back from the renderer, since a request for vsync or acceleration may not have been
        // met.
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
        int w = 0, h = 0;
        OutputSize(w, h);
        engine::Log::Info(std::string("window: renderer ") + info.name + (vsync_ ? ", vsync" : ", no vsync") +
                          ", " + std::to_string(w) + " x " + std::to_string(h) + " pixels");
    }
    return true;
}

void SdlWindow::Show() {
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
}

void SdlWindow::OutputSize(int& width, int& height) const {
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) SDL_GetWindowSize(window_, &width, &height);
}

void SdlWindow::WindowSize(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

double SdlWindow::DisplayPeriodSeconds() const {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window_);
    // Stays 0 when either query fails, so the range check below covers that case too.
    int hz = 0;
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0) hz = mode.refresh_rate;
    if (hz < 24 || hz > 500) hz = 60;  // unknown, or a value no real display has
    return 1.0 / double(hz);
}

void SdlWindow::ToggleFullscreen() {
    // The desktop flag includes the plain fullscreen bit, so a nonzero result means either kind of
    // fullscreen.
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        engine::Log::Warning(std::string("cannot change fullscreen: ") + SDL_GetError());
}

bool SdlWindow::SaveFrame(const std::string& path, std::string* error) const {
#ifdef __EMSCRIPTEN__
    // A page cannot hand the player a file in a folder; the browser's own screenshot does.
    if (error) *error = "cannot save " + path + ": screenshots are not saved in the browser";
    return false;
#else
    int w = 0, h = 0;
    OutputSize(w, h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error) *error = "cannot save " + path + ": " + SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
    // Taken now, before a later SDL call can replace it; the PNG writer gets the same string for
    // its own reason.
    std::string reason = ok ? "" : SDL_GetError();
    if (ok) {
        // The frame's pixels are opaque; what the driver left in alpha would otherwise
        // make a see-through picture.
        auto* px = static_cast<Uint8*>(surface->pixels);
        // Alpha is the fourth byte of an RGBA32 pixel, hence the + 3; rows are stepped by pitch,
        // which may exceed w * 4.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px[size_t(y) * surface->pitch + size_t(x) * 4 + 3] = 255;
        ok = SdlPngWriter::Write(surface, path, reason);
    }
    SDL_FreeSurface(surface);
    if (!ok && error) *error = "cannot save " + path + ": " + reason;
    return ok;
#endif
}

}  // namespace backend
