#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/Image.h"
#include "engine/Math.h"

namespace engine {

// Where a sprite's pixels come from. A sprite's size is known up front; its pixels may
// be painted only when first needed and let go again once the drawing code holds its own
// copy, so a source is asked for them each time rather than holding them for good.
// Sources are safe to use from any thread.
class SpritePixels {
public:
    virtual ~SpritePixels() = default;
    // The pixels, painted on this thread now if they are not at hand.
    virtual std::shared_ptr<const Image> Get() = 0;
    // The pixels if they are at hand; otherwise nullptr, and they are asked for (painted on
    // a worker, or here at once in a build without threads). Never waits for a worker.
    virtual std::shared_ptr<const Image> TryGet() = 0;
    // Asks for the pixels ahead of use, when painting ahead is on; never waits.
    virtual void Prefetch() = 0;
    // Whether TryGet paints where it is asked rather than on a worker: asking for such
    // pictures ahead, together, lets them be painted side by side.
    virtual bool PaintsWhereAsked() const { return false; }
    // The caller keeps what it needs (a texture): the source may drop its copy if it can
    // paint it again.
    virtual void Release() = 0;
};

// A named picture with its world size: pixelsPerUnit pixels make one world unit.
// pivot is the point of the image (0..1, from the bottom-left) that sits at the
// object's position. width and height are the picture's pixels, known without painting it.
struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 100.0f;
    Vec2 pivot{0.5f, 0.5f};
    // Pixels at each edge that keep their size when the sprite is drawn sliced (see
    // UIImage::Type): corners stay as painted, edges stretch one way, the middle both.
    int border = 0;
    std::shared_ptr<SpritePixels> pixels;

    Vec2 WorldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }

    // See SpritePixels; a sprite without a source has no pixels (nullptr).
    std::shared_ptr<const Image> Pixels() const { return pixels ? pixels->Get() : nullptr; }
    std::shared_ptr<const Image> TryPixels() const { return pixels ? pixels->TryGet() : nullptr; }
    void Prefetch() const {
        if (pixels) pixels->Prefetch();
    }
    bool PaintsWhereAsked() const { return pixels && pixels->PaintsWhereAsked(); }
    void ReleasePixels() const {
        if (pixels) pixels->Release();
    }

    // A sprite that holds its pixels for good (made by hand, e.g. in a test).
    static std::shared_ptr<Sprite> FromImage(std::string name, Image image, float pixelsPerUnit = 100.0f);
    // A sprite of a declared size whose pixels `paint` makes when they are first asked for,
    // on the asking thread, and again after they were let go. For small pictures outside
    // the art library's cache (the UI's shapes and icons); `paint` must give that size.
    static std::shared_ptr<Sprite> Painted(std::string name, int width, int height, float pixelsPerUnit,
                                           std::function<Image()> paint);
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
