#include "backend/sdl/SdlTextMeasure.h"

#include <SDL_ttf.h>

#include <cmath>

#include "backend/sdl/SdlFontFinder.h"
#include "backend/sdl/SdlTextCache.h"

namespace backend {

SdlTextMeasure::SdlTextMeasure() {
    if (TTF_Init() != 0) return;
    const SdlFontFinder::Result& found = SdlFontFinder::Find();
    boldPath_ = found.boldPath;
    regularPath_ = found.regularPath;
    ready_ = !boldPath_.empty() || !regularPath_.empty();
}

SdlTextMeasure::~SdlTextMeasure() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    TTF_Quit();
}

// The same choice of file and style as the renderer's cache: a missing weight falls back
// to the other file, a regular face emboldened.
_TTF_Font* SdlTextMeasure::FontFor(int renderSize, bool bold) {
    auto key = std::make_pair(renderSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string& path = bold ? (boldPath_.empty() ? regularPath_ : boldPath_)
                                   : (regularPath_.empty() ? boldPath_ : regularPath_);
    TTF_Font* font = TTF_OpenFont(path.c_str(), renderSize);
    if (font && bold && path != boldPath_) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    fonts_[key] = font;
    return font;
}

float SdlTextMeasure::Width(const std::string& line, float fontSize, bool bold) {
    if (!ready_ || line.empty() || fontSize < 1) return 0;
    // One canvas unit per pixel: the renderer draws a line fontSize pixels tall from a
    // rendering at RenderSize, scaled to the exact size.
    const int pixelSize = int(std::lround(fontSize));
    const int size = SdlTextCache::RenderSize(pixelSize);
    TTF_Font* font = FontFor(size, bold);
    int w = 0, h = 0;
    if (!font || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
    return float(w) * float(pixelSize) / float(size);
}

}  // namespace backend
