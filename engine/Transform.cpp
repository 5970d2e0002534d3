/*
 * Composes world position, rotation and scale from local values through the parent chain, and
 * turns world values back into local ones for the setters. WorldPose does this in one walk, while
 * WorldPoseAt keeps the result for as long as the same stamp is asked for. Points go out through
 * PlaceLocal and back through InversePlace, each with its own memo of the last sine and cosine.
 * SetParent and DetachSilently keep parent pointers and child lists in step, then raise the
 * scene's hierarchy version and refresh the active state.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

void Transform::TurnMemo::Set(std::uint32_t bits, float deg) {
    float r = deg * kDegToRad;
    valid = true;
    degBits = bits;
    SinCos(r, sin, cos);
}

// NOTE: each value is computed by the same operations in the same order as position(),
// rotation() and lossyScale() define them, so results are bit for bit the same.
Transform::Pose Transform::WorldPose() const {
    if (!parent_) return {localPosition, localRotation, localScale};
    Pose up = parent_->WorldPose();
    Vec3 s = up.scale;
    // Placing through the parent uses the parent's memo, so siblings share one sine and cosine.
    return {parent_->PlaceLocal(up, localPosition), up.rotation + localRotation,
            {s.x * localScale.x, s.y * localScale.y, s.z * localScale.z}};
}

// NOTE: composed exactly as WorldPose does, so the two agree bit for bit.
const Transform::Pose& Transform::ComposePoseAt(std::uint64_t stamp) const {
    if (!parent_) {
        pose_ = {localPosition, localRotation, localScale};
    } else {
        // Passing the stamp on makes each ancestor keep its pose too, so siblings asked later with
        // this stamp stop at the parent.
        Pose up = parent_->WorldPoseAt(stamp);
        Vec3 s = up.scale;
        pose_ = {parent_->PlaceLocal(up, localPosition), up.rotation + localRotation,
                 {s.x * localScale.x, s.y * localScale.y, s.z * localScale.z}};
    }
    poseStamp_ = stamp;
    return pose_;
}

std::uint64_t Transform::NewPoseStamp() {
    // Shared by every engine of the process (tests run several), so a stamp names one moment.
    static std::atomic<std::uint64_t> last{0};
    // The first stamp is 1, which leaves 0 free to mean that no pose is kept.
    return ++last;
}

Vec3 Transform::TransformPoint(Vec3 local) const { return PlaceLocal(WorldPose(), local); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const { return InversePlace(WorldPose(), world); }

// Undoes PlaceLocal in reverse order: subtract the position, turn back, divide by the scale. With
// position (10, 0), rotation 90 and scale 2, world (10, 4) becomes (0, 4), then (4, 0), then local
// (2, 0).
Vec3 Transform::InversePlace(const Pose& pose, Vec3 world) const {
    const Vec3& p = pose.position;
    const Vec3& s = pose.scale;
    Vec2 r = Turn({world.x - p.x, world.y - p.y}, -pose.rotation, toLocal_);
    // An axis scaled to almost nothing has no usable inverse, so it gives 0 instead of a huge or
    // infinite value.
    auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : 0.0f; };
    return {div(r.x, s.x), div(r.y, s.y), div(world.z - p.z, s.z)};
}

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

void Transform::Translate(Vec3 worldDelta) {
    if (!parent_) {
        localPosition = localPosition + worldDelta;
        return;
    }
    const Pose up = parent_->WorldPose();
    // The delta is in world axes, so it is added to the world position and the sum converted back;
    // a turned or scaled parent would distort it if added to localPosition.
    localPosition = parent_->InversePlace(up, parent_->PlaceLocal(up, localPosition) + worldDelta);
}

void Transform::Follow(const Transform& caster, Vec3 worldOffset) {
    const Pose c = caster.WorldPose();  // its position() and rotation()
    const Vec3 world = c.position + worldOffset;
    if (!parent_) {
        localPosition = world;
        localRotation = c.rotation;
        return;
    }
    // When the caster is also the parent, its pose is already at hand.
    const Pose up = parent_ == &caster ? c : parent_->WorldPose();
    localPosition = parent_->InversePlace(up, world);
    localRotation = c.rotation - up.rotation;
}

float Transform::rotation() const {
    return parent_ ? parent_->rotation() + localRotation : localRotation;
}

void Transform::SetRotation(float worldDeg) {
    localRotation = parent_ ? worldDeg - parent_->rotation() : worldDeg;
}

float Transform::EulerZ() const {
    float a = std::fmod(rotation(), 360.0f);
    if (a < 0) a += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which must read as 0 to stay inside
    // the half-open range.
    return a >= 360.0f ? 0.0f : a;
}

Vec3 Transform::lossyScale() const {
    if (!parent_) return localScale;
    Vec3 p = parent_->lossyScale();
    return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

float Transform::QuaternionZ() const {
    return std::sin(rotation() * kDegToRad * 0.5f);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    // Active state and world values are read before the link changes, since afterwards they would
    // be composed through the new parent.
    bool wasActive = owner_.ActiveInHierarchy();
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    ++owner_.scene().hierarchyVersion_;
    owner_.RefreshActiveInHierarchy();
    if (worldPositionStays) {
        // These setters convert through parent_, so they must run after it points to the new
        // parent.
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
        // World scale 2 under a parent scale of 0.5 gives local 4. Under a parent scale near zero
        // the world scale is kept as the local one, so the object's own size is not lost.
        auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
        localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    owner_.AfterReparent(wasActive);
}

void Transform::SetAsFirstSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // Erasing and reinserting keeps the other siblings in their order.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    siblings.insert(siblings.begin(), this);
}

int Transform::SiblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// Unlike SetParent, this leaves the local values alone, so they now read as world values, and it
// does not call AfterReparent.
void Transform::DetachSilently() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    ++owner_.scene().hierarchyVersion_;
    owner_.RefreshActiveInHierarchy();
}

}  // namespace engine
