#pragma once
#include <cstdint>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace backend {

// The game's window and its renderer: resizable, sharp on scaled displays (drawn at the
// drawable's pixel size), vsync when the driver gives it. Needs SDL's video subsystem.
class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Creates the window hidden (shown by Show once there is a frame to show). The size
    // shrinks, keeping its shape, to fit a display smaller than asked for. False with
    // one line in `error` when no window or renderer can be made.
    bool Open(const std::string& title, int width, int height, bool fullscreen, std::string* error);
    void Show();

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    std::uint32_t id() const { return id_; }
    bool vsync() const { return vsync_; }
    bool accelerated() const { return accelerated_; }

    // Drawable pixels (more than the window's size on a scaled display).
    void OutputSize(int& width, int& height) const;
    // Window coordinates, as mouse events report them.
    void WindowSize(int& width, int& height) const;
    // The display's frame time; 60 Hz when the display does not say.
    double DisplayPeriodSeconds() const;

    // Between windowed and desktop fullscreen.
    void ToggleFullscreen();

    // Writes what has been drawn so far in this frame (call before presenting) to a PNG.
    bool SaveFrame(const std::string& path, std::string* error) const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::uint32_t id_ = 0;
    bool vsync_ = false;
    bool accelerated_ = false;
};

}  // namespace backend
