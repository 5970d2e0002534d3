/*
 * Draws one frame of the engine's scene into a memory surface and saves it as a PNG. The surface
 * is the hand-over point: a software renderer paints into it and is destroyed, and only then are
 * the pixels encoded, first in memory and last to disk. A step that fails ends the run through one
 * helper, which fills the optional error text and returns false.
 */
#include "backend/sdl/SdlScreenshot.h"

#include <SDL.h>

#include <string>

#include "backend/sdl/SdlAdvertising.h"
#include "backend/sdl/SdlPngWriter.h"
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
                                std::string* error, SdlAdvertising* ads) {
    // Both sides must lie in 1 to 16384; at the largest size the 4-byte pixels alone take 16384 x
    // 16384 x 4 bytes, or 1 GiB.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        return Fail(error, "cannot render " + path + ": size " + std::to_string(width) + " x " +
                               std::to_string(height) + " is out of range");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return Fail(error, "cannot render " + path + ": " + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        // Copied before the surface is freed, because a later SDL call may replace the error text.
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
        SdlLetterbox::Screen screen = SdlLetterbox::Layout(width, height, ads && ads->BannerVisible());
        drawer.Draw(list, screen.field);
        if (ads) ads->Draw(drawer, engine.sprites(), screen);
        SDL_RenderPresent(renderer);
    }
    // The renderer draws into the surface, so it goes first; the surface keeps the pixels for the
    // encoder.
    SDL_DestroyRenderer(renderer);
    std::string png, reason;
    const bool encoded = SdlPngWriter::Encode(surface, png, reason);
    SDL_FreeSurface(surface);
    if (!encoded) return Fail(error, "cannot encode " + path + ": " + reason);
    const bool saved = SdlPngWriter::WriteFile(png, path, reason);
    if (!saved) return Fail(error, "cannot write " + path + ": " + reason);
    return true;
}

}  // namespace backend
