#pragma once
#include <functional>
#include <string>

#include "engine/Sprite.h"

namespace art {

// White, anti-aliased shapes from signed distance fields (negative inside, in pixels),
// for UI colours to tint.
class UiShapes {
public:
    static engine::SpriteRef Shape(const std::string& name, int w, int h, const std::function<float(float, float)>& sdf);
    static float RoundedRect(float x, float y, float w, float h, float r);

    // A rounded box for a w x h rectangle, to be drawn sliced (UIImage::Type::Sliced) so
    // its corners stay round at any size: one small picture per corner radius (the radius
    // held to half the shorter side), named "ui_box_rR" and made once per process.
    static engine::SpriteRef Box(int w, int h, int radius);
    static std::string BoxName(int radius);
};

}  // namespace art
