/*
 * Turns signed distance functions into white sprites whose alpha is the shape's coverage. Shape
 * and Box both go through PaintedShape; Box also keeps its sprites in a map so that equal radii
 * share one.
 */
#include "game/art/UiShapes.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace art {

namespace {

std::shared_ptr<engine::Sprite> PaintedShape(const std::string& name, int w, int h,
                                             const std::function<float(float, float)>& sdf) {
    // The function is captured by value, so the painter doesn't depend on the caller's copy.
    return engine::Sprite::Painted(name, w, h, 128.0f, [w, h, sdf] {
        engine::Image image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Sampled at the pixel's centre: a distance of -0.5 gives full alpha, 0 gives half
                // and 0.5 gives none.
                float a = std::clamp(0.5f - sdf(float(x) + 0.5f, float(y) + 0.5f), 0.0f, 1.0f);
                std::uint8_t* p = image.At(x, y);
                p[0] = p[1] = p[2] = 255;
                p[3] = std::uint8_t(std::lround(a * 255));
            }
        return image;
    });
}

}  // namespace

engine::SpriteRef UiShapes::Shape(const std::string& name, int w, int h, const std::function<float(float, float)>& sdf) {
    return PaintedShape(name, w, h, sdf);
}

float UiShapes::RoundedRect(float x, float y, float w, float h, float r) {
    // qx and qy measure from the inner box left after taking r off the sides; both are negative
    // inside it.
    float qx = std::fabs(x - w / 2) - (w / 2 - r), qy = std::fabs(y - h / 2) - (h / 2 - r);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

std::string UiShapes::BoxName(int radius) { return "ui_box_r" + std::to_string(radius); }

engine::SpriteRef UiShapes::Box(int w, int h, int radius) {
    // NOTE: process-wide, like the rest of the art; the game runs on one thread.
    static std::map<int, engine::SpriteRef> made;
    // A 100 x 40 box asking for radius 30 gets 20, so its picture is 42 px square.
    const int r = std::max(0, std::min(radius, std::min(w, h) / 2));
    if (auto it = made.find(r); it != made.end()) return it->second;
    // The corners, and two solid pixels between them that the slicing stretches.
    const int side = 2 * r + 2;
    auto sprite = PaintedShape(BoxName(r), side, side, [=](float x, float y) {
        return RoundedRect(x, y, float(side), float(side), float(r));
    });
    // Set before the sprite is stored, so later callers get the border too.
    sprite->border = r;
    made[r] = sprite;
    return sprite;
}

}  // namespace art
