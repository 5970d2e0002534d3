#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace backend {

// Lines of text as textures for one renderer, drawn white so a colour modulation tints
// them. One face per weight is open, set to the pixel size the current window needs (in
// coarse steps, so a growing text does not render a new line every frame); line textures
// are cached by text, size and weight and dropped once they have not been drawn for a while.
class SdlTextCache {
public:
    // Frames a line may go undrawn before its texture is dropped: half a second, so the
    // dozens of sizes a growing caption passes through do not pile up (a line drawn every
    // frame stays, and rendering one again costs a fraction of a millisecond).
    static constexpr std::uint64_t kUnusedFramesBeforeEvict = 30;

    struct Line {
        SDL_Texture* texture = nullptr;  // owned by the cache; valid until EndFrame
        int width = 0;                   // texture pixels, at renderedPixelSize
        int height = 0;
        int renderedPixelSize = 0;       // what the font was opened at
    };

    explicit SdlTextCache(SDL_Renderer* renderer);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // False when no usable font was found (logged once per process); text is skipped.
    bool hasFont() const { return !boldPath_.empty() || !regularPath_.empty(); }

    // One line (no "\n") at about `pixelSize` pixels per em; texture null when the line
    // is empty, there is no font or it cannot render. Scale the result by
    // pixelSize / renderedPixelSize to draw it at the exact size.
    Line Get(const std::string& line, int pixelSize, bool bold);

    // Ends a drawn frame: drops lines that have not been drawn lately.
    void EndFrame();
    // Drops every line the last drawn frame (and what was drawn over it) did not show; for a
    // still picture, which ends no frames: the dozens of sizes a popup's text passed through
    // on its way out would otherwise stay until something moves again. Returns how many went.
    int DropUndrawn();
    size_t lineCount() const { return lines_.size(); }
    // Lines rendered since the last call.
    long TakeRendered() { long n = rendered_; rendered_ = 0; return n; }

    // The pixel size a line is rendered at for a wanted size: exact for small text, in
    // steps of about 5% above, so scale animations reuse a handful of renderings.
    static int RenderSize(int pixelSize);

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    struct Font {
        _TTF_Font* font = nullptr;
        int size = 0;         // the pixel size it is set to
        bool failed = false;  // the file would not open
    };
    using Key = std::tuple<std::string, int, bool>;

    _TTF_Font* FontFor(int renderSize, bool bold);
    // A line's width in line heights, for fitting texts to their boxes.
    float Measure(const std::string& line, bool bold);

    SDL_Renderer* renderer_;
    bool ttfReady_ = false;
    std::string boldPath_;
    std::string regularPath_;
    std::map<Key, Entry> lines_;
    Font boldFont_;
    Font regularFont_;
    std::uint64_t frame_ = 0;
    long rendered_ = 0;
};

}  // namespace backend
