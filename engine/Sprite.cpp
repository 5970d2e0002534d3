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

}  // namespace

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
