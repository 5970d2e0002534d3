#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/Math.h"

namespace engine {

class GameObject;

// Position, z rotation (degrees, counter-clockwise) and scale of a scene object, held
// relative to its parent. World values are composed through the parent chain on demand:
// world = parent.position + rotate(parent.rotation, parent.scale * local.position).
//
// NOTE: the rotation is kept unwrapped (turning 400 degrees stores 400, not 40), like a
// quaternion that is multiplied frame after frame: QuaternionZ() then gives sin(angle/2)
// with the sign a continuous turn would have. EulerZ() is the wrapped 0..360 form.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }

    Vec3 localPosition{};
    float localRotation = 0.0f;  // degrees about the view axis
    Vec3 localScale = Vec3::One();

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotation() const;       // world z angle, unwrapped
    void SetRotation(float worldDeg);
    float EulerZ() const;         // world z angle in [0, 360)
    Vec3 lossyScale() const;
    float QuaternionZ() const;    // z of the world orientation as a unit quaternion

    // Turns the object by deg about the view axis.
    void Rotate(float deg) { localRotation += deg; }
    // SetPosition(position() + worldDelta), bit for bit, composing the parent's pose once.
    void Translate(Vec3 worldDelta);

    // SetPosition(caster.position() + worldOffset), then SetRotation(caster.rotation()), bit
    // for bit, composing each world pose once instead of walking the parents four times: a
    // shadow follows its caster every tick.
    void Follow(const Transform& caster, Vec3 worldOffset);

    // Re-parents; with worldPositionStays the object keeps its world position, rotation
    // and (as far as uniform scales allow) its world scale. parent may be null (root).
    void SetParent(Transform* parent, bool worldPositionStays = true);

    // Moves this object to the front of its parent's children (drawn first).
    void SetAsFirstSibling();
    int SiblingIndex() const;

    // Local point -> world point, world point -> local point.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // World position, rotation and scale, composed down the parent chain in one walk
    // (asking position, rotation and scale apart walks it once per ancestor for each).
    // Each value is bit for bit what position(), rotation() and lossyScale() give.
    struct Pose {
        Vec3 position;
        float rotation;
        Vec3 scale;
    };
    Pose WorldPose() const;
    // WorldPose() as of the moment `stamp` (from NewPoseStamp) names: each transform
    // composes it once per stamp and keeps it, ancestors included. Only for a caller that
    // knows no transform changed since it took the stamp.
    Pose WorldPoseAt(std::uint64_t stamp) const { return poseStamp_ == stamp ? pose_ : ComposePoseAt(stamp); }
    static std::uint64_t NewPoseStamp();
    // A local point in world space, given this object's WorldPose(): TransformPoint
    // without walking the chain again.
    // InverseTransformPoint, given this object's WorldPose().
    Vec3 InversePlace(const Pose& pose, Vec3 world) const;
    Vec3 PlaceLocal(const Pose& pose, Vec3 local) const {
        const Vec3& s = pose.scale;
        const TurnMemo& m = RememberWorld(pose.rotation);
        const Vec2 v{local.x * s.x, local.y * s.y};
        const Vec2 r{v.x * m.cos - v.y * m.sin, v.x * m.sin + v.y * m.cos};  // as Turn does
        const Vec3& p = pose.position;
        return {p.x + r.x, p.y + r.y, p.z + local.z * s.z};
    }
    // The cosine and sine of a world angle of this object, from the memo PlaceLocal keeps:
    // a collider turns its axes through the angle its centre was just placed with.
    void WorldTurn(float deg, float& cosine, float& sine) const {
        const TurnMemo& m = RememberWorld(deg);
        cosine = m.cos;
        sine = m.sin;
    }

private:
    friend class Scene;
    friend class Physics2D;
    // Physics' note of this transform at its last full contact test, kept so that a test
    // can tell the colliders under it that have not moved relative to one another.
    struct RestMark {
        std::uint64_t takenAt = 0;  // the test the values are from; 0: none
        const Transform* parent = nullptr;
        Vec3 position{}, scale{};
        float rotation = 0.0f;
        std::uint64_t checkedAt = 0;  // the test that last compared them
        bool scalesSame = false;      // its scale and every scale above it are unchanged
        const Transform* anchor = nullptr;
        // The same three, foreseen at a step's first snapshot for the coming test.
        std::uint64_t foreseenAt = 0;
        bool foreseenSame = false;  // its own values as at the last test
        bool foreseenScalesSame = false;
        const Transform* foreseen = nullptr;
    };
    mutable RestMark rest_;
    // The cosine and sine of the last angle a point was turned through. World points of
    // everything under a turning object turn through the same angle many times a tick,
    // and sine and cosine are dear (in the browser build above all).
    // NOTE: inline, as are Turn and PlaceLocal: physics places every collider through them
    // several times a tick. Inlining cannot change a result: the baseline targets have no
    // fused multiply-add for the compiler to contract into.
    struct TurnMemo {
        bool valid = false;
        std::uint32_t degBits = 0;
        float cos = 1.0f, sin = 0.0f;
        void Set(std::uint32_t bits, float deg);
    };
    // RotateDeg(v, deg), remembering the last angle in memo.
    static Vec2 Turn(Vec2 v, float deg, TurnMemo& memo) {
        const TurnMemo& m = Remember(deg, memo);
        // As RotateDeg computes it.
        return {v.x * m.cos - v.y * m.sin, v.x * m.sin + v.y * m.cos};
    }
    static const TurnMemo& Remember(float deg, TurnMemo& memo) {
        std::uint32_t bits;
        std::memcpy(&bits, &deg, sizeof bits);  // by bits: 0 and -0 have sines of opposite sign
        if (!memo.valid || bits != memo.degBits) memo.Set(bits, deg);
        return memo;
    }
    // Remember(deg, toWorld_), taking the parent's memo when it holds the same angle: a
    // child that is not turned on its own (a knife's hit zone) has its parent's world angle.
    const TurnMemo& RememberWorld(float deg) const {
        std::uint32_t bits;
        std::memcpy(&bits, &deg, sizeof bits);
        if (toWorld_.valid && bits == toWorld_.degBits) return toWorld_;
        if (parent_ && parent_->toWorld_.valid && bits == parent_->toWorld_.degBits) toWorld_ = parent_->toWorld_;
        else toWorld_.Set(bits, deg);
        return toWorld_;
    }
    const Pose& ComposePoseAt(std::uint64_t stamp) const;
    void DetachSilently();
    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable TurnMemo toWorld_, toLocal_;
    mutable std::uint64_t poseStamp_ = 0;  // of pose_; 0: none
    mutable Pose pose_{};
};

}  // namespace engine
