#include "engine/Sprite.h"

#include "engine/ImageEdges.h"
#include "engine/PaintWorkers.h"

namespace engine {
namespace {

std::shared_ptr<const Image> Prepared(Image image) {
    ImageEdges::Bleed(image);
    return std::make_shared<const Image>(std::move(image));
}

// Pixels made once and kept: there is nothing to paint them again from.
class HeldPixels final : public SpritePixels {
public:
    explicit HeldPixels(Image image) : image_(Prepared(std::move(image))) {}
    std::shared_ptr<const Image> Get() override { return image_; }
    std::shared_ptr<const Image> TryGet() override { return image_; }
    void Prefetch() override {}
    void Release() override {}

private:
    std::shared_ptr<const Image> image_;
};

// Pixels painted when first asked for and let go once the caller keeps its own copy.
class PaintedPixels final : public SpritePixels, public std::enable_shared_from_this<PaintedPixels> {
public:
    explicit PaintedPixels(std::function<Image()> paint) : paint_(std::move(paint)) {}
    // NOTE: a paint under way on a worker holds the lock: this waits for it.
    std::shared_ptr<const Image> Get() override {
        std::lock_guard<std::mutex> lock(mutex_);
        wanted_ = false;
        if (!image_) image_ = Prepared(paint_());
        return image_;
    }
    // NOTE: paints at once even here: these pictures are small, and a frame that waited a
    // tick for each of them would flicker on every screen's first showing.
    std::shared_ptr<const Image> TryGet() override { return Get(); }
    bool PaintsWhereAsked() const override { return true; }
    // Painted on a worker meanwhile, so that a frame needing many paints them side by side.
    void Prefetch() override {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (image_ || wanted_) return;
            wanted_ = true;
        }
        PaintWorkers::Shared().Post([self = shared_from_this()] { self->PaintIfWanted(); });
    }
    void Release() override {
        std::lock_guard<std::mutex> lock(mutex_);
        wanted_ = false;
        image_.reset();
    }

private:
    // A worker's paint: skipped when the pixels were taken (or let go) meanwhile, so a late
    // job does not paint pixels nobody holds any more.
    void PaintIfWanted() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!wanted_) return;
        wanted_ = false;
        if (!image_) image_ = Prepared(paint_());
    }

    std::function<Image()> paint_;
    std::mutex mutex_;
    std::shared_ptr<const Image> image_;
    bool wanted_ = false;  // a worker was asked to paint them
};

}  // namespace

std::shared_ptr<Sprite> Sprite::Painted(std::string name, int width, int height, float pixelsPerUnit,
                                        std::function<Image()> paint) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->width = width;
    sprite->height = height;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->pixels = std::make_shared<PaintedPixels>(std::move(paint));
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromImage(std::string name, Image image, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->width = image.width;
    sprite->height = image.height;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->pixels = std::make_shared<HeldPixels>(std::move(image));
    return sprite;
}

}  // namespace engine
