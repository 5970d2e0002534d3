// World poses composed in one walk give what the walks one value at a time give, bit for bit:
// physics and the shadows rely on it, and a trace shows any difference.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/Engine.h"

namespace {

using namespace engine;

bool SameBits(const Vec3& a, const Vec3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A caster two levels down a turned, scaled chain, and its shadow placed four ways: as its
// child, as a child of another turned object, as a root, and as a child of the chain's top.
TEST(TransformTest, FollowAndTranslatePlaceAsSetPositionAndSetRotationDo) {
    Engine engine{EngineServices{}};
    Scene& scene = engine.scene();
    GameObject* top = scene.CreateObject("Top");
    top->transform.localPosition = {0.3f, -1.7f, 0};
    top->transform.localRotation = 1234.567f;  // unwrapped, as turning keeps it
    top->transform.localScale = {1.3f, 0.7f, 1};
    GameObject* target = scene.CreateObject("Target", &top->transform);
    target->transform.localPosition = {2.1f, 0.4f, 0};
    target->transform.localRotation = -37.25f;
    GameObject* caster = scene.CreateObject("Knife", &target->transform);
    caster->transform.localPosition = {0.0f, -2.0f, 0.5f};
    caster->transform.localRotation = 91.0f;
    GameObject* other = scene.CreateObject("Other");
    other->transform.localRotation = 12.5f;
    other->transform.localScale = {2, 2, 1};
    const Vec3 offset{0.07f, -0.11f, 0.0f};
    for (Transform* parent : {&caster->transform, &other->transform, static_cast<Transform*>(nullptr), &top->transform}) {
        SCOPED_TRACE(parent ? parent->gameObject().name : std::string("root"));
        GameObject* byTwoCalls = scene.CreateObject("A", parent);
        GameObject* byFollow = scene.CreateObject("B", parent);
        for (float turn : {0.0f, 7.3f, -400.1f}) {
            target->transform.Rotate(turn);
            byTwoCalls->transform.SetPosition(caster->transform.position() + offset);
            byTwoCalls->transform.SetRotation(caster->transform.rotation());
            byFollow->transform.Follow(caster->transform, offset);
            EXPECT_TRUE(SameBits(byFollow->transform.localPosition, byTwoCalls->transform.localPosition));
            EXPECT_TRUE(SameBits(byFollow->transform.localRotation, byTwoCalls->transform.localRotation));
            // And a move by a world step, as physics moves bodies every sub-step.
            byTwoCalls->transform.SetPosition(byTwoCalls->transform.position() + offset);
            byFollow->transform.Translate(offset);
            EXPECT_TRUE(SameBits(byFollow->transform.localPosition, byTwoCalls->transform.localPosition));
        }
    }
}

}  // namespace
