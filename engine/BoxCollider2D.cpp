#include "engine/BoxCollider2D.h"

#include <cmath>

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
    shape.axisX = RotateDeg({1.0f, 0.0f}, angle);
    shape.axisY = RotateDeg({0.0f, 1.0f}, angle);
    Vec2 reach{std::fabs(shape.axisX.x) * shape.halfSize.x + std::fabs(shape.axisY.x) * shape.halfSize.y,
               std::fabs(shape.axisX.y) * shape.halfSize.x + std::fabs(shape.axisY.y) * shape.halfSize.y};
    shape.boundsMin = shape.center - reach;
    shape.boundsMax = shape.center + reach;
    return shape;
}

}  // namespace engine
