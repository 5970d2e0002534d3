#include "game/art/UiArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "game/art/ChallengeArt.h"
#include "game/art/UiIcons.h"
#include "game/art/UiShapes.h"

namespace art {
namespace {

// Fills a white image whose alpha is the anti-aliased inside of a signed distance field
// (negative inside, in pixels).
engine::Image Fill(int w, int h, const std::function<float(float, float)>& sdf) {
    engine::Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float d = sdf(x + 0.5f, y + 0.5f);
            float a = std::clamp(0.5f - d, 0.0f, 1.0f);
            std::uint8_t* p = image.At(x, y);
            p[0] = p[1] = p[2] = 255;
            p[3] = std::uint8_t(std::lround(a * 255));
        }
    return image;
}

// One shape is one group of the cache: each is painted when first drawn.
engine::SpriteRef Shape(engine::SpriteCache& cache, const char* name, int w, int h,
                        std::function<float(float, float)> sdf) {
    auto paint = [w, h, sdf = std::move(sdf)] { return std::vector<engine::Image>{Fill(w, h, sdf)}; };
    return cache.AddGroup({{name, w, h, 128.0f}}, std::move(paint)).front();
}

float RoundedRect(float x, float y, float w, float h, float r) { return UiShapes::RoundedRect(x, y, w, h, r); }

// A knife standing tip up: a pointed blade, a guard and a rounded handle.
float KnifeIcon(float x, float y) {
    const float w = 24, h = 96, cx = w / 2;
    float u = y / h;  // 0 at the top (the tip), 1 at the bottom
    float dx = std::fabs(x - cx);
    if (u < 0.58f) {
        float halfWidth = u < 0.16f ? 9.0f * (u / 0.16f) : 9.0f;
        return std::max(dx - halfWidth, -y + 1.0f);
    }
    if (u < 0.64f) return std::max(dx - 11.0f, std::fabs(y - 0.61f * h) - 0.03f * h);
    return RoundedRect(x - 6, y - 0.64f * h, 12, 0.36f * h - 1, 5);
}

}  // namespace

std::vector<engine::SpriteRef> UiArt::Build(engine::SpriteCache& cache) {
    std::vector<engine::SpriteRef> sprites = {
        Shape(cache, "ui_panel", 96, 96, [](float x, float y) { return RoundedRect(x, y, 96, 96, 28); }),
        Shape(cache, "ui_button", 160, 64, [](float x, float y) { return RoundedRect(x, y, 160, 64, 31); }),
        Shape(cache, "ui_dot", 48, 48, [](float x, float y) { return std::hypot(x - 24, y - 24) - 22; }),
        Shape(cache, "ui_white", 8, 8, [](float, float) { return -4.0f; }),
        Shape(cache, "ui_ring", 64, 64, [](float x, float y) { return std::fabs(std::hypot(x - 32, y - 32) - 28) - 3; }),
        Shape(cache, "ui_knife_icon", 24, 96, KnifeIcon),
        // Panels drawn at the size they are shown, so their corners stay round.
        Shape(cache, "ui_panel_popup", 600, 620, [](float x, float y) { return RoundedRect(x, y, 600, 620, 40); }),
        Shape(cache, "ui_panel_score", 560, 360, [](float x, float y) { return RoundedRect(x, y, 560, 360, 40); }),
    };
    for (auto& icon : UiIcons::Build()) sprites.push_back(icon);
    for (auto& picture : ChallengeArt::Build()) sprites.push_back(picture);
    return sprites;
}

}  // namespace art
