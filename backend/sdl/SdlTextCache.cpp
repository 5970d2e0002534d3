#include "backend/sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "backend/sdl/SdlFontFinder.h"
#include "engine/Log.h"
#include "engine/TextFit.h"

namespace backend {
namespace {

constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 400;

// One error line per process: a window and each screenshot make their own cache.
void ReportMissingFont(const SdlFontFinder::Result& found) {
    static bool reported = false;
    if (reported) return;
    reported = true;
    std::string tried;
    for (const std::string& t : found.tried) tried += (tried.empty() ? "" : ", ") + t;
    engine::Log::Error("no font found for text (tried " + tried +
                       "); the game runs without text. Installing fonts-dejavu-core fixes this.");
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_Init() != 0) {
        engine::Log::Error(std::string("cannot start SDL_ttf (") + TTF_GetError() + "); the game runs without text");
        return;
    }
    ttfReady_ = true;
    const SdlFontFinder::Result& found = SdlFontFinder::Find();
    boldPath_ = found.boldPath;
    regularPath_ = found.regularPath;
    if (!hasFont()) {
        ReportMissingFont(found);
        return;
    }
    // Texts are fitted to their boxes with this font's own widths.
    engine::TextFit::SetMeasurer([this](const std::string& line, bool bold) { return Measure(line, bold); });
}

float SdlTextCache::Measure(const std::string& line, bool bold) {
    constexpr int kMeasurePixelSize = 64;
    TTF_Font* font = FontFor(kMeasurePixelSize, bold);
    int w = 0, h = 0;
    if (!font || line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0)
        return engine::TextFit::Estimate(line, bold);
    return float(w) / float(kMeasurePixelSize);
}

SdlTextCache::~SdlTextCache() {
    if (hasFont()) engine::TextFit::SetMeasurer({});
    for (auto& [key, e] : lines_) SDL_DestroyTexture(e.texture);
    lines_.clear();
    for (Font* f : {&boldFont_, &regularFont_})
        if (f->font) TTF_CloseFont(f->font);
    if (ttfReady_) TTF_Quit();
}

int SdlTextCache::RenderSize(int pixelSize) {
    int s = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    if (s <= 24) return s;
    int step = s <= 48 ? 2 : (s <= 96 ? 4 : 8);
    return (s + step / 2) / step * step;
}

_TTF_Font* SdlTextCache::FontFor(int renderSize, bool bold) {
    // One open face per weight, set to each size as it is needed: a text that grows in an
    // animation passes through a dozen sizes, and a face opened per size holds its own
    // tables and glyph cache (they added up to megabytes on a level-up panel).
    Font& f = bold ? boldFont_ : regularFont_;
    if (f.failed) return nullptr;
    if (f.font && f.size == renderSize) return f.font;
    if (f.font && TTF_SetFontSize(f.font, renderSize) == 0) {
        f.size = renderSize;
        return f.font;
    }
    if (f.font) TTF_CloseFont(f.font);
    // A missing weight falls back to the other file; a regular face is emboldened.
    const std::string& path = bold ? (boldPath_.empty() ? regularPath_ : boldPath_)
                                   : (regularPath_.empty() ? boldPath_ : regularPath_);
    f.font = TTF_OpenFont(path.c_str(), renderSize);
    f.size = renderSize;
    if (!f.font) {
        // Remembered, so the file is not read again every frame.
        engine::Log::Error("cannot open font " + path + ": " + TTF_GetError());
        f.failed = true;
    } else if (bold && path != boldPath_) {
        TTF_SetFontStyle(f.font, TTF_STYLE_BOLD);
    }
    return f.font;
}

SdlTextCache::Line SdlTextCache::Get(const std::string& line, int pixelSize, bool bold) {
    Line out;
    if (line.empty() || !ttfReady_ || !hasFont()) return out;
    int size = RenderSize(pixelSize);
    out.renderedPixelSize = size;
    Key key{line, size, bold};
    if (auto it = lines_.find(key); it != lines_.end()) {
        it->second.lastUsed = frame_;
        out.texture = it->second.texture;
        out.width = it->second.width;
        out.height = it->second.height;
        return out;
    }
    TTF_Font* font = FontFor(size, bold);
    if (!font) return out;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return out;  // e.g. a line of nothing but zero-width characters
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) {
        engine::Log::Warning(std::string("cannot make a text texture: ") + SDL_GetError());
        return out;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    lines_[key] = {texture, w, h, frame_};
    ++rendered_;
    out.texture = texture;
    out.width = w;
    out.height = h;
    return out;
}

void SdlTextCache::EndFrame() {
    for (auto it = lines_.begin(); it != lines_.end();) {
        if (frame_ - it->second.lastUsed > kUnusedFramesBeforeEvict) {
            SDL_DestroyTexture(it->second.texture);
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

int SdlTextCache::DropUndrawn() {
    // NOTE: EndFrame counted the last drawn frame, so its lines were used at frame_ - 1; a
    // list drawn over it after (DrawOver) used them at frame_.
    int dropped = 0;
    for (auto it = lines_.begin(); it != lines_.end();) {
        if (it->second.lastUsed + 1 < frame_) {
            SDL_DestroyTexture(it->second.texture);
            it = lines_.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    return dropped;
}

}  // namespace backend
