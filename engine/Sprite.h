#pragma once
#include <memory>
#include <string>

#include "engine/Image.h"
#include "engine/Math.h"

namespace engine {

// A named picture with its world size: pixelsPerUnit pixels make one world unit.
// pivot is the point of the image (0..1, from the bottom-left) that sits at the
// object's position.
struct Sprite {
    std::string name;
    Image image;
    float pixelsPerUnit = 100.0f;
    Vec2 pivot{0.5f, 0.5f};

    Vec2 WorldSize() const { return {image.width / pixelsPerUnit, image.height / pixelsPerUnit}; }
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
