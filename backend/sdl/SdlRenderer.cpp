#include "backend/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace backend {
namespace {

double NowSeconds() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

Uint8 ToByte(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Rows are uploaded this many at a time, each band bled into one small buffer: a copy of
// a whole skin would cost a megabyte for the moment of its upload.
constexpr int kUploadRows = 32;

// Rows [y0, y1) of the image, with the colour of each fully transparent pixel taken from
// its visible neighbours. Linear filtering blends a shape's edge with the pixels just
// outside it; were those black (as "transparent" usually is), every edge would get a dark
// fringe. Alpha is untouched, so nothing visible changes at native size.
void BleedRows(const engine::Image& image, int y0, int y1, std::vector<std::uint8_t>& out) {
    const int w = image.width, h = image.height;
    const size_t rowBytes = size_t(w) * 4;
    out.assign(image.At(0, y0), image.At(0, y0) + rowBytes * size_t(y1 - y0));
    for (int y = y0; y < y1; ++y) {
        for (int x = 0; x < w; ++x) {
            if (image.At(x, y)[3] != 0) continue;
            int sum[3] = {0, 0, 0}, n = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const std::uint8_t* p = image.At(nx, ny);
                    if (p[3] == 0) continue;
                    for (int c = 0; c < 3; ++c) sum[c] += p[c];
                    ++n;
                }
            }
            if (n == 0) continue;
            std::uint8_t* o = &out[size_t(y - y0) * rowBytes + size_t(x) * 4];
            for (int c = 0; c < 3; ++c) o[c] = std::uint8_t(sum[c] / n);
        }
    }
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer), text_(renderer) {}

SdlRenderer::~SdlRenderer() {
    for (auto& [key, cached] : textures_) SDL_DestroyTexture(cached.texture);
}

SDL_Texture* SdlRenderer::TextureFor(const engine::SpriteRef& sprite) {
    if (auto it = textures_.find(sprite.get()); it != textures_.end()) {
        it->second.lastUsed = frame_;
        it->second.lastUsedSeconds = frameSeconds_;
        return it->second.texture;
    }
    // Pixels painted on demand may not be ready: the sprite is left out of this frame and
    // drawn once they are, unless this renderer waits (a screenshot has one chance).
    std::shared_ptr<const engine::Image> painted = waitForPixels_ ? sprite->Pixels() : sprite->TryPixels();
    if (!painted && sprite->pixels) {
        missedSprites_ = true;
        return nullptr;
    }
    static const engine::Image kNoPixels;
    const engine::Image& image = painted ? *painted : kNoPixels;
    SDL_Texture* texture = nullptr;
    if (image.width > 0 && image.height > 0 &&
        image.rgba.size() == size_t(image.width) * size_t(image.height) * 4) {
        // RGBA32 names the byte order in memory (R, G, B, A), whatever the endianness.
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width,
                                    image.height);
        if (texture) {
            std::vector<std::uint8_t> rows;
            for (int y = 0; y < image.height; y += kUploadRows) {
                const int end = std::min(image.height, y + kUploadRows);
                BleedRows(image, y, end, rows);
                const SDL_Rect band{0, y, image.width, end - y};
                SDL_UpdateTexture(texture, &band, rows.data(), image.width * 4);
            }
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            // The texture is the copy now; the source paints the pixels again if asked.
            painted.reset();
            sprite->ReleasePixels();
        } else {
            engine::Log::Warning("cannot upload sprite \"" + sprite->name + "\" (" + std::to_string(image.width) +
                                 " x " + std::to_string(image.height) + "): " + SDL_GetError());
        }
    } else {
        engine::Log::Warning("sprite \"" + sprite->name + "\" has no pixels; not drawn");
    }
    // A failure is remembered as a null texture, so it is reported once, not every frame.
    textures_[sprite.get()] = {sprite, texture, frame_, frameSeconds_};
    return texture;
}

SdlRenderer::View SdlRenderer::ViewOnto(const engine::DrawList& list, const SdlLetterbox::Rect& area) {
    View view;
    view.field = area;
    view.center = list.viewCenter;
    view.pixelsPerUnitX = list.viewWidth > 0 ? view.field.w / list.viewWidth : 1.0f;
    view.pixelsPerUnitY = list.viewHeight > 0 ? view.field.h / list.viewHeight : 1.0f;
    return view;
}

void SdlRenderer::Draw(const engine::DrawList& list, int outputWidth, int outputHeight) {
    Draw(list, SdlLetterbox::PlayField(outputWidth, outputHeight));
}

void SdlRenderer::Draw(const engine::DrawList& list, const SdlLetterbox::Rect& playField) {
    frameSeconds_ = NowSeconds();
    View view = ViewOnto(list, playField);

    // Bars first, then the play field in the scene's clear colour.
    missedSprites_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect field{int(view.field.x), int(view.field.y), int(view.field.w), int(view.field.h)};
    const engine::Color& clear = list.clearColor;
    SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), 255);
    SDL_RenderFillRect(renderer_, &field);
    // Whatever reaches past the field (a knife flying off) is hidden behind the bars.
    SDL_RenderSetClipRect(renderer_, &field);

    DrawCommands(list, view);
    SDL_RenderSetClipRect(renderer_, nullptr);
    ++frame_;
    EvictUnused();
    text_.EndFrame();
}

void SdlRenderer::DrawOver(const engine::DrawList& list, const SdlLetterbox::Rect& area) {
    if (area.w <= 0 || area.h <= 0) return;
    View view = ViewOnto(list, area);
    SDL_Rect clip{int(area.x), int(area.y), int(area.w), int(area.h)};
    SDL_RenderSetClipRect(renderer_, &clip);
    DrawCommands(list, view);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::DrawCommands(const engine::DrawList& list, const View& view) {
    for (const engine::DrawCommand& c : list.commands) {
        if (c.color.a <= 0) continue;
        if (c.kind == engine::DrawCommand::Kind::Sprite) DrawSprite(c, view);
        else DrawText(c, view);
    }
}

void SdlRenderer::DrawSprite(const engine::DrawCommand& c, const View& view) {
    if (!c.sprite) return;
    SDL_Texture* texture = TextureFor(c.sprite);
    if (!texture) return;
    float w = std::fabs(c.size.x) * view.pixelsPerUnitX;
    float h = std::fabs(c.size.y) * view.pixelsPerUnitY;
    if (w <= 0 || h <= 0) return;
    SDL_FRect dst{view.ToPixelX(c.center.x) - w * 0.5f, view.ToPixelY(c.center.y) - h * 0.5f, w, h};
    int flip = SDL_FLIP_NONE;
    if (c.size.x < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (c.size.y < 0) flip |= SDL_FLIP_VERTICAL;
    SDL_SetTextureColorMod(texture, ToByte(c.color.r), ToByte(c.color.g), ToByte(c.color.b));
    SDL_SetTextureAlphaMod(texture, ToByte(c.color.a));
    // A part of the picture (a sliced box's piece) is a whole-pixel rectangle of it.
    SDL_Rect source;
    const SDL_Rect* part = nullptr;
    if (!c.uv.Whole()) {
        const int tw = c.sprite->width, th = c.sprite->height;
        source.x = int(std::lround(c.uv.u0 * float(tw)));
        source.y = int(std::lround(c.uv.v0 * float(th)));
        source.w = int(std::lround(c.uv.u1 * float(tw))) - source.x;
        source.h = int(std::lround(c.uv.v1 * float(th))) - source.y;
        if (source.w <= 0 || source.h <= 0) return;
        part = &source;
        // Pieces of one picture meet edge to edge: on whole pixels they neither overlap
        // (a translucent box would show a brighter seam) nor leave a gap.
        if (c.rotationDeg == 0) {
            const float x0 = std::round(dst.x), y0 = std::round(dst.y);
            dst = {x0, y0, std::round(dst.x + dst.w) - x0, std::round(dst.y + dst.h) - y0};
            if (dst.w <= 0 || dst.h <= 0) return;
        }
    }
    // The engine turns counter-clockwise with y up; SDL's angles run clockwise with y
    // down. Both describe the same turn on screen once the sign flips.
    SDL_RenderCopyExF(renderer_, texture, part, &dst, -double(c.rotationDeg), nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::DrawText(const engine::DrawCommand& c, const View& view) {
    float lineHeightPx = c.lineHeight * view.pixelsPerUnitY;
    if (lineHeightPx < 1 || c.text.empty()) return;
    std::vector<std::string> lines;
    for (size_t start = 0;;) {
        size_t end = c.text.find('\n', start);
        lines.push_back(c.text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    float left = view.ToPixelX(c.center.x - c.size.x * 0.5f);
    float right = view.ToPixelX(c.center.x + c.size.x * 0.5f);
    float centerX = view.ToPixelX(c.center.x);
    // The block of lines is centred on the rectangle's centre, one line height apart.
    float top = view.ToPixelY(c.center.y) - lineHeightPx * float(lines.size()) * 0.5f;
    int pixelSize = int(std::lround(lineHeightPx));
    for (size_t i = 0; i < lines.size(); ++i) {
        SdlTextCache::Line line = text_.Get(lines[i], pixelSize, c.bold);
        if (!line.texture) continue;
        float scale = float(pixelSize) / float(line.renderedPixelSize);
        if (c.shrinkToFit && right > left && float(line.width) * scale > right - left)
            scale = (right - left) / float(line.width);
        float w = float(line.width) * scale, h = float(line.height) * scale;
        float x = c.align == engine::TextAlign::Left    ? left
                  : c.align == engine::TextAlign::Right ? right - w
                                                        : centerX - w * 0.5f;
        float y = top + lineHeightPx * float(i) + (lineHeightPx - h) * 0.5f;
        SDL_FRect dst{x, y, w, h};
        SDL_SetTextureColorMod(line.texture, ToByte(c.color.r), ToByte(c.color.g), ToByte(c.color.b));
        SDL_SetTextureAlphaMod(line.texture, ToByte(c.color.a));
        SDL_RenderCopyF(renderer_, line.texture, nullptr, &dst);
    }
}

int SdlRenderer::EvictUnused() {
    const double now = NowSeconds();
    int evicted = 0;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A texture goes once it has not been drawn for a while, so the textures held are
        // what the screens in use show, not everything ever drawn: its sprite gives the
        // pixels again if it comes back (a frame late when they are painted anew). Failed
        // uploads (null) stay remembered so their warning is not repeated.
        const Cached& cached = it->second;
        const bool inLastFrame = cached.lastUsed + 1 >= frame_;
        if (cached.texture && !inLastFrame && now - cached.lastUsedSeconds > kUnusedSecondsBeforeEvict) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
            ++evicted;
        } else {
            ++it;
        }
    }
    return evicted;
}

}  // namespace backend
