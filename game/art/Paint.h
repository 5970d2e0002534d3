#pragma once
#include <array>
#include <initializer_list>

#include "engine/Math.h"

namespace art {

// One colour stop of a gradient: position 0..1 along the gradient and its colour.
struct GradientStop {
    float t = 0.0f;
    engine::Color color;
};

// What a shape is filled with: a solid colour, or a linear or radial gradient of up to
// kMaxStops stops. Positions are canvas pixels. Painters may also pass any callable
// (x, y) -> Color to the canvas; Paint is the common, cheap case.
class Paint {
public:
    static constexpr int kMaxStops = 6;

    Paint() = default;
    Paint(engine::Color color) { stops_[0] = {0.0f, color}; }  // NOLINT: a colour is a paint

    static Paint Solid(engine::Color color) { return Paint(color); }
    // Colour runs from the first stop at `from` to the last stop at `to`.
    static Paint Linear(engine::Vec2 from, engine::Vec2 to, std::initializer_list<GradientStop> stops);
    // Colour runs from the first stop at `centre` to the last stop at `radius` pixels away.
    static Paint Radial(engine::Vec2 centre, float radius, std::initializer_list<GradientStop> stops);

    engine::Color At(float x, float y) const;
    engine::Color operator()(float x, float y) const { return At(x, y); }

private:
    enum class Kind { Solid, Linear, Radial };

    void SetStops(std::initializer_list<GradientStop> stops);
    engine::Color Ramp(float t) const;

    Kind kind_ = Kind::Solid;
    engine::Vec2 origin_{};
    engine::Vec2 axis_{};  // linear: direction divided by its length squared
    float invRadius_ = 0.0f;
    std::array<GradientStop, kMaxStops> stops_{};
    int stopCount_ = 1;
};

}  // namespace art
