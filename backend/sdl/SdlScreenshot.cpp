#include "backend/sdl/SdlScreenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "backend/sdl/SdlRenderer.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"

namespace backend {
namespace {

bool Fail(std::string* error, const std::string& line) {
    if (error) *error = line;
    return false;
}

}  // namespace

bool SdlScreenshot::RenderToPng(engine::Engine& engine, const std::string& path, int width, int height,
                                std::string* error) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        return Fail(error, "cannot render " + path + ": size " + std::to_string(width) + " x " +
                               std::to_string(height) + " is out of range");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return Fail(error, "cannot render " + path + ": " + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        std::string reason = SDL_GetError();
        SDL_FreeSurface(surface);
        return Fail(error, "cannot render " + path + ": " + reason);
    }
    {
        // The drawing code's textures must go before the renderer that made them.
        SdlRenderer drawer(renderer);
        drawer.SetWaitForPixels(true);  // one picture: every sprite in it, painted now if need be
        engine::DrawList list;
        engine::CollectDrawList(engine, list);
        drawer.Draw(list, width, height);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    std::string reason = saved ? "" : IMG_GetError();
    SDL_FreeSurface(surface);
    if (!saved) {
        std::remove(path.c_str());  // no half-written picture left behind
        return Fail(error, "cannot write " + path + ": " + reason);
    }
    return true;
}

}  // namespace backend
