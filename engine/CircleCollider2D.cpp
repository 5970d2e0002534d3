/*
 * Places a circle in the world from a pose the caller supplies, filling in its centre, radius and
 * axis-aligned bounds.
 */
#include "engine/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

Collider2D::WorldShape CircleCollider2D::ShapeAt(const Transform::Pose& pose) const {
    const Transform& t = transform();
    const Vec3& scale = pose.scale;
    WorldShape shape;
    shape.kind = WorldShape::Kind::Circle;
    shape.center = t.PlaceLocal(pose, Vec3(offset)).xy();  // WorldCenter(), from the same pose
    // Radius 0.5 under scale (-2, 1) gives 1.0; fabs keeps a mirrored object's radius from going
    // negative.
    shape.radius = std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
    shape.boundsMin = shape.center - Vec2{shape.radius, shape.radius};
    shape.boundsMax = shape.center + Vec2{shape.radius, shape.radius};
    return shape;
}

}  // namespace engine
