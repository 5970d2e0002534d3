#include "game/art/UiArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "game/art/UiIcons.h"
#include "game/art/UiShapes.h"

namespace art {
namespace {

engine::SpriteRef Shape(const char* name, int w, int h, const std::function<float(float, float)>& sdf) {
    return UiShapes::Shape(name, w, h, sdf);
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

std::vector<engine::SpriteRef> UiArt::Build() {
    std::vector<engine::SpriteRef> sprites = {
        Shape("ui_panel", 96, 96, [](float x, float y) { return RoundedRect(x, y, 96, 96, 28); }),
        Shape("ui_button", 160, 64, [](float x, float y) { return RoundedRect(x, y, 160, 64, 31); }),
        Shape("ui_dot", 48, 48, [](float x, float y) { return std::hypot(x - 24, y - 24) - 22; }),
        Shape("ui_white", 8, 8, [](float, float) { return -4.0f; }),
        Shape("ui_ring", 64, 64, [](float x, float y) { return std::fabs(std::hypot(x - 32, y - 32) - 28) - 3; }),
        Shape("ui_knife_icon", 24, 96, KnifeIcon),
        // Panels drawn at the size they are shown, so their corners stay round.
        Shape("ui_panel_popup", 600, 620, [](float x, float y) { return RoundedRect(x, y, 600, 620, 40); }),
        Shape("ui_panel_score", 560, 360, [](float x, float y) { return RoundedRect(x, y, 560, 360, 40); }),
    };
    for (auto& icon : UiIcons::Build()) sprites.push_back(icon);
    return sprites;
}

}  // namespace art
