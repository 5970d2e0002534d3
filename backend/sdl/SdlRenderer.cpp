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

// True when every pixel's alpha is 255: such a picture needs no blending.
bool Opaque(const engine::Image& image) {
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 255) return false;
    return !image.rgba.empty();
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer), text_(renderer) {}

SdlRenderer::~SdlRenderer() {
    for (auto& [key, cached] : textures_) SDL_DestroyTexture(cached.texture);
}

const SdlRenderer::Cached* SdlRenderer::TextureFor(const engine::SpriteRef& sprite) {
    if (auto it = textures_.find(sprite.get()); it != textures_.end()) {
        it->second.lastUsed = frame_;
        it->second.lastUsedSeconds = frameSeconds_;
        return &it->second;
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
    Cached cached{sprite, nullptr, frame_, frameSeconds_, false};
    if (image.width > 0 && image.height > 0 &&
        image.rgba.size() == size_t(image.width) * size_t(image.height) * 4) {
        // RGBA32 names the byte order in memory (R, G, B, A), whatever the endianness.
        // NOTE: the pixels come with their edges bled for filtering (ImageEdges), so they go
        // up as they are, in one copy.
        cached.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width,
                                           image.height);
        if (cached.texture) {
            SDL_UpdateTexture(cached.texture, nullptr, image.rgba.data(), image.width * 4);
            SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeLinear);
            cached.opaque = Opaque(image);
            uploadedPixels_ += long(image.width) * image.height;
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
    return &(textures_[sprite.get()] = std::move(cached));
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

    DrawCommands(list, view, field);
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
    DrawCommands(list, view, clip);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::DrawCommands(const engine::DrawList& list, const View& view, const SDL_Rect& clip) {
    const size_t first = FirstShown(list, view, clip);
    AskForMissing(list, first);
    for (size_t i = first; i < list.commands.size(); ++i) {
        const engine::DrawCommand& c = list.commands[i];
        if (c.color.a <= 0) continue;
        if (c.kind == engine::DrawCommand::Kind::Sprite) DrawSprite(c, view);
        else DrawText(c, view);
    }
}

void SdlRenderer::AskForMissing(const engine::DrawList& list, size_t first) {
    // NOTE: a screen's first frame may lack dozens of pictures painted on demand; asked for
    // together they are painted side by side on the painter's thread and this one, where
    // one after another on this thread they took a frame or two. (The art library's
    // pictures are asked for by TryPixels and painted on its own workers.)
    for (size_t i = first; i < list.commands.size(); ++i) {
        const engine::DrawCommand& c = list.commands[i];
        if (c.kind == engine::DrawCommand::Kind::Sprite && c.sprite && c.sprite->PaintsWhereAsked() &&
            !textures_.count(c.sprite.get()))
            c.sprite->Prefetch();
    }
}

size_t SdlRenderer::FirstShown(const engine::DrawList& list, const View& view, const SDL_Rect& clip) {
    // NOTE: a screen over another (the shop over home) covers it with one opaque panel;
    // drawing what lies under it cost the software rasteriser a whole field of blending.
    for (size_t i = list.commands.size(); i-- > 0;) {
        const engine::DrawCommand& c = list.commands[i];
        SDL_FRect dst;
        if (c.kind != engine::DrawCommand::Kind::Sprite || !c.sprite || c.rotationDeg != 0 ||
            ToByte(c.color.a) != 255 || !Destination(c, view, dst))
            continue;
        if (dst.x > float(clip.x) || dst.y > float(clip.y) || dst.x + dst.w < float(clip.x + clip.w) ||
            dst.y + dst.h < float(clip.y + clip.h))
            continue;
        const Cached* cached = TextureFor(c.sprite);
        if (cached && cached->texture && cached->opaque) return i;
    }
    return 0;
}

bool SdlRenderer::Destination(const engine::DrawCommand& c, const View& view, SDL_FRect& dst) {
    float w = std::fabs(c.size.x) * view.pixelsPerUnitX;
    float h = std::fabs(c.size.y) * view.pixelsPerUnitY;
    if (w <= 0 || h <= 0) return false;
    dst = {view.ToPixelX(c.center.x) - w * 0.5f, view.ToPixelY(c.center.y) - h * 0.5f, w, h};
    // Pieces of one picture (a sliced box's) meet edge to edge: on whole pixels they neither
    // overlap (a translucent box would show a brighter seam) nor leave a gap.
    if (!c.uv.Whole() && c.rotationDeg == 0) {
        const float x0 = std::round(dst.x), y0 = std::round(dst.y);
        dst = {x0, y0, std::round(dst.x + dst.w) - x0, std::round(dst.y + dst.h) - y0};
        if (dst.w <= 0 || dst.h <= 0) return false;
    }
    return true;
}

void SdlRenderer::DrawSprite(const engine::DrawCommand& c, const View& view) {
    if (!c.sprite) return;
    const Cached* cached = TextureFor(c.sprite);
    if (!cached || !cached->texture) return;
    SDL_Texture* texture = cached->texture;
    SDL_FRect dst;
    if (!Destination(c, view, dst)) return;
    int flip = SDL_FLIP_NONE;
    if (c.size.x < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (c.size.y < 0) flip |= SDL_FLIP_VERTICAL;
    const Uint8 alpha = ToByte(c.color.a);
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
    }
    SDL_SetTextureColorMod(texture, ToByte(c.color.r), ToByte(c.color.g), ToByte(c.color.b));
    SDL_SetTextureAlphaMod(texture, alpha);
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
