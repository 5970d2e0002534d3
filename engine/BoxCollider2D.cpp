#include "engine/BoxCollider2D.h"

#include <cmath>

#include "engine/GameObject.h"

namespace engine {

Collider2D::WorldShape BoxCollider2D::ShapeAt(const Transform::Pose& pose) const {
    const Transform& t = transform();
    const Vec3& scale = pose.scale;
    const float angle = pose.rotation;
    WorldShape shape;
    shape.kind = WorldShape::Kind::Box;
    shape.center = t.PlaceLocal(pose, Vec3(offset)).xy();  // WorldCenter(), from the same pose
    shape.halfSize = {std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f};
    // Sine and cosine are dear (in the browser build above all), and the centre was just
    // placed through the same angle.
    float c, s;
    t.WorldTurn(angle, c, s);
    // As RotateDeg turns the unit axes.
    auto turn = [c, s](Vec2 v) { return Vec2{v.x * c - v.y * s, v.x * s + v.y * c}; };
    shape.axisX = turn({1.0f, 0.0f});
    shape.axisY = turn({0.0f, 1.0f});
    Vec2 reach{std::fabs(shape.axisX.x) * shape.halfSize.x + std::fabs(shape.axisY.x) * shape.halfSize.y,
               std::fabs(shape.axisX.y) * shape.halfSize.x + std::fabs(shape.axisY.y) * shape.halfSize.y};
    shape.boundsMin = shape.center - reach;
    shape.boundsMax = shape.center + reach;
    return shape;
}

}  // namespace engine
