#include "engine/Sprite.h"

namespace engine {
namespace {

// Pixels made once and kept: there is nothing to paint them again from.
class HeldPixels final : public SpritePixels {
public:
    explicit HeldPixels(Image image) : image_(std::make_shared<const Image>(std::move(image))) {}
    std::shared_ptr<const Image> Get() override { return image_; }
    std::shared_ptr<const Image> TryGet() override { return image_; }
    void Prefetch() override {}
    void Release() override {}

private:
    std::shared_ptr<const Image> image_;
};

// Pixels painted when first asked for and let go once the caller keeps its own copy.
class PaintedPixels final : public SpritePixels {
public:
    explicit PaintedPixels(std::function<Image()> paint) : paint_(std::move(paint)) {}
    std::shared_ptr<const Image> Get() override {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!image_) image_ = std::make_shared<const Image>(paint_());
        return image_;
    }
    // NOTE: paints at once even here: these pictures are small, and a frame that waited a
    // tick for each of them would flicker on every screen's first showing.
    std::shared_ptr<const Image> TryGet() override { return Get(); }
    void Prefetch() override {}
    void Release() override {
        std::lock_guard<std::mutex> lock(mutex_);
        image_.reset();
    }

private:
    std::function<Image()> paint_;
    std::mutex mutex_;
    std::shared_ptr<const Image> image_;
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
