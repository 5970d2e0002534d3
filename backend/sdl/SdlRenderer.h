#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "backend/sdl/SdlLetterbox.h"
#include "backend/sdl/SdlTextCache.h"
#include "engine/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;

namespace backend {

// Draws a DrawList with an SDL renderer: the window's (accelerated or not) or a software
// renderer onto a surface for screenshots, through the same code.
//
// Each sprite becomes a texture the first time it is drawn (linear filtering, straight
// alpha, blended), its CPU pixels let go once uploaded, and the texture is kept while it
// is being drawn. What an opaque picture over the whole field hides is not drawn at all.
// The world is mapped from the list's view onto the 9:16 play field; outside it the
// output shows black bars.
class SdlRenderer {
public:
    // Seconds a sprite may go undrawn before its texture is dropped (its source paints the
    // pixels again if it is drawn later). What the last drawn frame showed always stays.
    static constexpr double kUnusedSecondsBeforeEvict = 4.0;

    // `renderer` is not owned and must outlive this object.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Draws one frame over the whole output (its size in pixels). Does not present.
    void Draw(const engine::DrawList& list, int outputWidth, int outputHeight);
    // The same with the play field given (the window keeps a banner strip free below it).
    void Draw(const engine::DrawList& list, const SdlLetterbox::Rect& playField);
    // Draws a list over what is already drawn, its view mapped onto `area` (output
    // pixels) and clipped to it: overlays such as advert cards and the banner.
    void DrawOver(const engine::DrawList& list, const SdlLetterbox::Rect& area);

    // Whether a sprite waits for its pixels (see TextureFor). Off by default.
    void SetWaitForPixels(bool wait) { waitForPixels_ = wait; }
    // Whether the last frame left out a sprite whose pixels were not ready yet; the next
    // frame should be drawn even if nothing else changed.
    bool missedSprites() const { return missedSprites_; }

    // Drops the textures of sprites that the last frame did not draw and that went
    // undrawn for kUnusedSecondsBeforeEvict. Draw calls it; a window showing a still
    // picture (no frames drawn) calls it too, so leaving a screen lets its pictures go.
    // Returns how many went.
    int EvictUnused();
    // The text lines the last drawn frame did not show go (SdlTextCache::DropUndrawn): for
    // a still picture. Returns how many went.
    int DropUndrawnText() { return text_.DropUndrawn(); }
    // What was made anew since the last call, for the window's probe: sprite pixels
    // uploaded, text lines rendered.
    long TakeUploadedPixels() { return std::exchange(uploadedPixels_, 0); }
    long TakeRenderedLines() { return text_.TakeRendered(); }
    size_t textLineCount() const { return text_.lineCount(); }

    bool hasFont() const { return text_.hasFont(); }
    size_t textureCount() const { return textures_.size(); }

private:
    // How world units land on output pixels for the frame being drawn.
    struct View {
        SdlLetterbox::Rect field;
        engine::Vec2 center;
        float pixelsPerUnitX = 1;
        float pixelsPerUnitY = 1;
        float ToPixelX(float worldX) const { return field.x + field.w * 0.5f + (worldX - center.x) * pixelsPerUnitX; }
        float ToPixelY(float worldY) const { return field.y + field.h * 0.5f - (worldY - center.y) * pixelsPerUnitY; }
    };
    struct Cached {
        engine::SpriteRef sprite;  // held so the key's address is not reused meanwhile
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;      // the frame it was last drawn in
        double lastUsedSeconds = 0;
        bool opaque = false;             // every pixel's alpha is 255: it hides what is under it
    };

    static View ViewOnto(const engine::DrawList& list, const SdlLetterbox::Rect& area);
    void DrawCommands(const engine::DrawList& list, const View& view, const SDL_Rect& clip);
    // The first command that shows: the last opaque picture over the whole of `clip` hides
    // everything before it.
    size_t FirstShown(const engine::DrawList& list, const View& view, const SDL_Rect& clip);
    // Asks for the pixels of every picture painted where asked, from `first` on, that is
    // not a texture yet.
    void AskForMissing(const engine::DrawList& list, size_t first);
    // The sprite's texture, uploaded when first drawn; null when its pixels are not ready.
    // NOTE: valid until EvictUnused erases it, at the end of Draw.
    const Cached* TextureFor(const engine::SpriteRef& sprite);
    // Where a sprite command lands in output pixels; false when it has no size.
    static bool Destination(const engine::DrawCommand& c, const View& view, SDL_FRect& dst);
    void DrawSprite(const engine::DrawCommand& c, const View& view);
    void DrawText(const engine::DrawCommand& c, const View& view);

    SDL_Renderer* renderer_;
    SdlTextCache text_;
    std::map<const engine::Sprite*, Cached> textures_;
    std::uint64_t frame_ = 0;
    double frameSeconds_ = 0;  // when the frame being drawn began
    bool waitForPixels_ = false;
    bool missedSprites_ = false;
    long uploadedPixels_ = 0;
};

}  // namespace backend
