#include "game/art/UiShapes.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace art {

engine::SpriteRef UiShapes::Shape(const std::string& name, int w, int h, const std::function<float(float, float)>& sdf) {
    return engine::Sprite::Painted(name, w, h, 128.0f, [w, h, sdf] {
        engine::Image image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float a = std::clamp(0.5f - sdf(float(x) + 0.5f, float(y) + 0.5f), 0.0f, 1.0f);
                std::uint8_t* p = image.At(x, y);
                p[0] = p[1] = p[2] = 255;
                p[3] = std::uint8_t(std::lround(a * 255));
            }
        return image;
    });
}

float UiShapes::RoundedRect(float x, float y, float w, float h, float r) {
    float qx = std::fabs(x - w / 2) - (w / 2 - r), qy = std::fabs(y - h / 2) - (h / 2 - r);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

std::string UiShapes::BoxName(int w, int h, int radius) {
    return "ui_box_" + std::to_string(w) + "x" + std::to_string(h) + "_r" + std::to_string(radius);
}

engine::SpriteRef UiShapes::Box(int w, int h, int radius) {
    // NOTE: process-wide, like the rest of the art; the game runs on one thread.
    static std::map<std::string, engine::SpriteRef> made;
    std::string name = BoxName(w, h, radius);
    if (auto it = made.find(name); it != made.end()) return it->second;
    int r = std::min(radius, std::min(w, h) / 2);
    auto sprite = Shape(name, w, h, [=](float x, float y) { return RoundedRect(x, y, float(w), float(h), float(r)); });
    made[name] = sprite;
    return sprite;
}

}  // namespace art
