#include "engine/BoxCollider2D.h"

#include <cmath>
#include <cstring>

#include "engine/GameObject.h"

namespace engine {

Collider2D::WorldShape BoxCollider2D::ComputeWorldShape() const {
    const Transform& t = transform();
    Vec3 scale = t.lossyScale();
    float angle = t.rotation();
    WorldShape shape;
    shape.kind = WorldShape::Kind::Box;
    shape.center = WorldCenter();
    shape.halfSize = {std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f};
    std::uint32_t bits;
    std::memcpy(&bits, &angle, sizeof bits);  // by bits: 0 and -0 have sines of opposite sign
    if (!turnKnown_ || bits != turnBits_) {
        float r = angle * kDegToRad;
        turnKnown_ = true;
        turnBits_ = bits;
        turnCos_ = std::cos(r);
        turnSin_ = std::sin(r);
    }
    // As RotateDeg turns the unit axes.
    auto turn = [c = turnCos_, s = turnSin_](Vec2 v) { return Vec2{v.x * c - v.y * s, v.x * s + v.y * c}; };
    shape.axisX = turn({1.0f, 0.0f});
    shape.axisY = turn({0.0f, 1.0f});
    Vec2 reach{std::fabs(shape.axisX.x) * shape.halfSize.x + std::fabs(shape.axisY.x) * shape.halfSize.y,
               std::fabs(shape.axisX.y) * shape.halfSize.x + std::fabs(shape.axisY.y) * shape.halfSize.y};
    shape.boundsMin = shape.center - reach;
    shape.boundsMax = shape.center + reach;
    return shape;
}

}  // namespace engine
