/*
 * Turns RGBA pixels into PNG bytes in memory and then stores them in a file, so the file is opened
 * only once encoding has succeeded. Both Write overloads pass through Encode and WriteFile; the
 * one for an engine::Image first wraps its pixels in a surface. A failing step returns false with
 * its text in reason.
 */
#include "backend/sdl/SdlPngWriter.h"

#include <SDL.h>
#include <png.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace backend {
namespace {

// Buffered bytes may reach the disk only at the flush or the close, so a full disk can show up at
// either; both results count as well as fwrite's.
bool WriteWhole(const std::string& path, const std::string& bytes, std::string& reason) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        reason = std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The flush stands before ok so that it runs even after a short write.
    ok = std::fflush(file) == 0 && ok;
    if (!ok) reason = std::strerror(errno);
    // fclose comes first in the condition so the file is closed on every path; its error is
    // reported only if nothing failed earlier.
    if (std::fclose(file) != 0 && ok) {
        reason = std::strerror(errno);
        ok = false;
    }
    return ok;
}

}  // namespace

bool SdlPngWriter::Encode(SDL_Surface* surface, std::string& out, std::string& reason) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        reason = "the picture is not 8-bit RGBA";
        return false;
    }
    // libpng's simplified API expects a zeroed struct with the version set before any call.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(surface->w);
    image.height = png_uint_32(surface->h);
    image.format = PNG_FORMAT_RGBA;
    // The first call sizes the file, the second writes it.
    png_alloc_size_t size = 0;
    const png_int_32 stride = surface->pitch;  // in components: one byte each
    if (png_image_write_to_memory(&image, nullptr, &size, 0, surface->pixels, stride, nullptr)) {
        out.resize(size);
        if (png_image_write_to_memory(&image, out.data(), &size, 0, surface->pixels, stride, nullptr)) {
            // The second call leaves the number of bytes written in size, so out is cut to exactly
            // that.
            out.resize(size);
            return true;
        }
    }
    reason = image.message[0] ? image.message : "libpng could not encode the picture";
    png_image_free(&image);
    return false;
}

bool SdlPngWriter::WriteFile(const std::string& png, const std::string& path, std::string& reason) {
    if (WriteWhole(path, png, reason)) return true;
    // reason already holds its own copy of the error text, so a failing remove cannot change it.
    std::remove(path.c_str());  // no half-written picture left behind
    return false;
}

bool SdlPngWriter::Write(SDL_Surface* surface, const std::string& path, std::string& reason) {
    std::string png;
    return Encode(surface, png, reason) && WriteFile(png, path, reason);
}

bool SdlPngWriter::Write(const engine::Image& image, const std::string& path, std::string& reason) {
    // NOTE: the surface only borrows the pixels; Encode never writes through it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()),
                                                              image.width, image.height, 32, image.width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        reason = SDL_GetError();
        return false;
    }
    const bool ok = Write(surface, path, reason);
    // Frees only the surface; the pixels still belong to image.
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace backend
