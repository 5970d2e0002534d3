/*
 * Turns a pixel position into a fill colour. The factories work out an axis or an inverse radius
 * once, At uses it to place the pixel along the gradient, and Ramp blends the two stops around
 * that place. Ramp scans from the front, so stops must be given in rising order of t.
 */
#include "game/art/Paint.h"

#include <algorithm>
#include <cmath>

#include "game/art/ColorMath.h"

namespace art {

Paint Paint::Linear(engine::Vec2 from, engine::Vec2 to, std::initializer_list<GradientStop> stops) {
    Paint p;
    p.kind_ = Kind::Linear;
    p.origin_ = from;
    engine::Vec2 d = to - from;
    float len2 = d.Dot(d);
    // Dividing by the squared length makes the dot product in At run from 0 to 1: from (0,0) to
    // (0,10), y = 5 gives 5 * 10 / 100 = 0.5. Coinciding ends give a zero axis, hence position 0
    // everywhere.
    p.axis_ = len2 > 1e-8f ? d * (1.0f / len2) : engine::Vec2{};
    p.SetStops(stops);
    return p;
}

Paint Paint::Radial(engine::Vec2 centre, float radius, std::initializer_list<GradientStop> stops) {
    Paint p;
    p.kind_ = Kind::Radial;
    p.origin_ = centre;
    p.invRadius_ = radius > 1e-6f ? 1.0f / radius : 0.0f;
    p.SetStops(stops);
    return p;
}

void Paint::SetStops(std::initializer_list<GradientStop> stops) {
    stopCount_ = 0;
    for (const GradientStop& s : stops) {
        // Stops past the sixth are dropped.
        if (stopCount_ == kMaxStops) break;
        stops_[stopCount_++] = s;
    }
    // Ramp and At read stops_[0] unconditionally, so an empty list becomes plain white.
    if (stopCount_ == 0) stops_[stopCount_++] = {0.0f, engine::Color::White()};
}

engine::Color Paint::Ramp(float t) const {
    // Positions before the first stop or after the last take that stop's colour.
    if (t <= stops_[0].t) return stops_[0].color;
    for (int i = 1; i < stopCount_; ++i) {
        if (t <= stops_[i].t) {
            float span = stops_[i].t - stops_[i - 1].t;
            float f = span > 1e-6f ? (t - stops_[i - 1].t) / span : 1.0f;
            return Mix(stops_[i - 1].color, stops_[i].color, f);
        }
    }
    return stops_[stopCount_ - 1].color;
}

engine::Color Paint::At(float x, float y) const {
    switch (kind_) {
        case Kind::Solid:
            return stops_[0].color;
        case Kind::Linear:
            return Ramp((x - origin_.x) * axis_.x + (y - origin_.y) * axis_.y);
        case Kind::Radial: {
            float dx = x - origin_.x, dy = y - origin_.y;
            return Ramp(std::sqrt(dx * dx + dy * dy) * invRadius_);
        }
    }
    return stops_[0].color;
}

}  // namespace art
