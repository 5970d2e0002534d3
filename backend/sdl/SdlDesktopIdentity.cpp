#include "backend/sdl/SdlDesktopIdentity.h"

#include <SDL.h>
#ifndef __EMSCRIPTEN__
#include <png.h>
#endif

#include <cstring>

namespace backend {

void SdlDesktopIdentity::NameWindowClass() {
    // SDL 2.26 reads these variables when its video starts; later versions read the hint.
    // NOTE: the last argument 0 keeps a value already in the environment.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", kWindowClass, 0);
    SDL_SetHint("SDL_APP_ID", kWindowClass);
}

bool SdlDesktopIdentity::LoadIcon(const std::string& path, engine::Image& icon, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "window icon " + path + ": " + why;
        return false;
    };
#ifdef __EMSCRIPTEN__
    // The page's tab shows the page's own icon; the browser build has no PNG reader.
    (void)icon;
    return fail("the browser build reads no PNG files");
#else
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return fail(image.message[0] ? image.message : "not a PNG file");
    if (image.width == 0 || image.height == 0 || image.width > kMaxIconPx || image.height > kMaxIconPx) {
        png_image_free(&image);
        return fail(std::to_string(image.width) + " x " + std::to_string(image.height) + " pixels is no icon size");
    }
    image.format = PNG_FORMAT_RGBA;
    engine::Image out(int(image.width), int(image.height));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        const std::string why = image.message[0] ? image.message : "could not be decoded";
        png_image_free(&image);
        return fail(why);
    }
    icon = std::move(out);
    return true;
#endif
}

bool SdlDesktopIdentity::SetIcon(SDL_Window* window, const std::string& path, std::string* error) {
    engine::Image icon;
    if (!LoadIcon(path, icon, error)) return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error) *error = "window icon " + path + ": " + SDL_GetError();
        return false;
    }
    SDL_SetWindowIcon(window, surface);  // SDL keeps a copy
    SDL_FreeSurface(surface);
    return true;
}

}  // namespace backend
