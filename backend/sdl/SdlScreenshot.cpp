#include "backend/sdl/SdlScreenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "backend/sdl/SdlAdvertising.h"
#include "backend/sdl/SdlRenderer.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"

namespace backend {
namespace {

bool Fail(std::string* error, const std::string& line) {
    if (error) *error = line;
    return false;
}

// An SDL stream that collects what is written into a string: the PNG is encoded in memory
// and then written with every step checked (SDL's file stream drops the error of the final
// flush and close, so a full disk would pass for success).
std::size_t CollectWrite(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

bool EncodePng(SDL_Surface* surface, std::string& out, std::string& reason) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        reason = SDL_GetError();
        return false;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &out;
    stream->size = [](SDL_RWops*) -> Sint64 { return -1; };
    stream->seek = [](SDL_RWops* rw, Sint64, int) -> Sint64 {
        return Sint64(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
    };
    stream->read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
    stream->write = CollectWrite;
    stream->close = [](SDL_RWops* rw) -> int {
        SDL_FreeRW(rw);
        return 0;
    };
    const bool ok = IMG_SavePNG_RW(surface, stream, /*freedst=*/1) == 0;
    if (!ok) reason = IMG_GetError();
    return ok;
}

bool WriteWhole(const std::string& path, const std::string& bytes, std::string& reason) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        reason = std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fflush(file) == 0 && ok;
    if (!ok) reason = std::strerror(errno);
    if (std::fclose(file) != 0 && ok) {
        reason = std::strerror(errno);
        ok = false;
    }
    return ok;
}

}  // namespace

bool SdlScreenshot::RenderToPng(engine::Engine& engine, const std::string& path, int width, int height,
                                std::string* error, SdlAdvertising* ads) {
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
        SdlLetterbox::Screen screen = SdlLetterbox::Layout(width, height, ads && ads->BannerVisible());
        drawer.Draw(list, screen.field);
        if (ads) ads->Draw(drawer, engine.sprites(), screen);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    std::string png, reason;
    const bool encoded = EncodePng(surface, png, reason);
    SDL_FreeSurface(surface);
    if (!encoded) return Fail(error, "cannot encode " + path + ": " + reason);
    const bool saved = WriteWhole(path, png, reason);
    if (!saved) {
        std::remove(path.c_str());  // no half-written picture left behind
        return Fail(error, "cannot write " + path + ": " + reason);
    }
    return true;
}

}  // namespace backend
