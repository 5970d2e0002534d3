/*
 * Describes the objects of the play field as templates: a name paired with a function that builds
 * the object when it is run with an engine. Calling a method here creates nothing in the scene
 * yet. Each builder makes a root object, adds its parts and children, then hands pointers to those
 * parts to the behaviour component that drives them, and returns the root. Sizes, speeds and
 * drawing orders come mainly from the tuning values, so the builders hold the structure rather
 * than the balance.
 */
#include "game/scene/PlayTemplates.h"

#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/Engine.h"
#include "engine/Rigidbody2D.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"
#include "game/play/ControlApple.h"
#include "game/play/ControlDola.h"
#include "game/play/ControlKnife.h"
#include "game/play/EffectBurst.h"
#include "game/data/Tags.h"
#include "game/scene/SceneAssets.h"
#include "game/scene/SceneTuning.h"
#include "game/target/ControlTarget.h"

namespace {

// The knife and target shadows use this order; the apple and coin shadows add one to it.
constexpr int kShadowOrder = 5;

// A null name gives a renderer without a sprite instead of a lookup. The renderer is returned so
// that a caller can pass it on to the behaviour that needs it.
engine::SpriteRenderer* AddSprite(engine::GameObject* obj, engine::Engine& e, const char* sprite, int order) {
    auto* r = obj->AddComponent<engine::SpriteRenderer>();
    r->sprite = sprite ? e.sprites().Find(sprite) : nullptr;
    r->sortingOrder = order;
    return r;
}

// Parents the new object to the given one, so the shadow or hit zone belongs to its root's
// hierarchy.
engine::GameObject* Child(engine::Engine& e, engine::GameObject* parent, const char* name) {
    return e.scene().CreateObject(name, &parent->transform);
}

}  // namespace

engine::Template PlayTemplates::Knife() {
    return {"Knife", [](engine::Engine& e) {
                using tuning::KnifeValues;
                auto* root = e.scene().CreateObject("Knife");
                root->tag = Tags::knife;
                auto* body = root->AddComponent<engine::Rigidbody2D>();
                // Kinematic keeps gravity and forces from moving the knife; its motion has to come
                // from code, using the speeds set below.
                body->bodyType = engine::RigidbodyType2D::Kinematic;
                auto* blade = root->AddComponent<engine::BoxCollider2D>();
                blade->size = KnifeValues::kBladeColliderSize;
                blade->offset = KnifeValues::kBladeColliderOffset;
                auto* sprite = AddSprite(root, e, "knife_0", KnifeValues::kSortingOrder);

                auto* shadow = Child(e, root, "Shadow");
                AddSprite(shadow, e, "knife_shadow_0", kShadowOrder);

                // The hit zone is a child because it needs a tag of its own: the root's blade
                // collider is tagged knife, this one pointHitKnife, and a collision can tell them
                // apart only by the object it touched.
                auto* hitZone = Child(e, root, "PointHitKnife");
                hitZone->tag = Tags::pointHitKnife;
                auto* zone = hitZone->AddComponent<engine::BoxCollider2D>();
                zone->size = KnifeValues::kHitZoneSize;
                zone->offset = KnifeValues::kHitZoneOffset;

                // The behaviour comes last, since it takes pointers to the renderer, shadow and
                // body made above. Those pointers stay valid only while the parts of this same
                // knife exist.
                auto* knife = root->AddComponent<ControlKnife>();
                knife->spriteKnife = sprite;
                knife->shadow = &shadow->transform;
                knife->shadowOffset = KnifeValues::kShadowOffset;
                knife->r2D = body;
                knife->angularVelocity = KnifeValues::kFailSpinDegreesPerSecond;
                knife->speed = KnifeValues::kSpeedUnitsPerSecond;
                knife->speedDown = KnifeValues::kSpeedDownUnitsPerSecond;
                return root;
            }};
}

engine::Template PlayTemplates::Target(const SceneAssets& assets) {
    // The builder keeps this address, not a copy of the look, so the assets must outlive the
    // template and the targets that were built from it.
    const engine::SkeletonLook* look = &assets.targetLook();
    return {"Target", [look](engine::Engine& e) {
                using tuning::TargetValues;
                auto* root = e.scene().CreateObject("Target");
                root->tag = Tags::target;
                root->AddComponent<engine::CircleCollider2D>()->radius = TargetValues::kColliderRadius;
                auto* skeleton = root->AddComponent<engine::SkeletonAnimation>();
                skeleton->look = look;
                skeleton->sortingOrder = TargetValues::kSortingOrder;
                auto* shadow = Child(e, root, "Shadow");
                AddSprite(shadow, e, "0_shadow", kShadowOrder);
                auto* target = root->AddComponent<ControlTarget>();
                target->anim = skeleton;
                // The target takes the shadow as an object, while the knife, apple and coin take
                // its transform.
                target->shadow = shadow;
                target->shadowOffset = TargetValues::kShadowOffset;
                target->speedSlow = TargetValues::kSpeedSlowPerTick;
                target->speed_increaseSpeed = TargetValues::kSpeedIncrease;
                return root;
            }};
}

engine::Template PlayTemplates::Apple(const SceneAssets& assets) {
    // Held by address as in Target: the assets have to stay alive as long as the template can
    // still run.
    const engine::SkeletonLook* look = &assets.appleLook();
    return {"Apple", [look](engine::Engine& e) {
                using tuning::PickupValues;
                auto* root = e.scene().CreateObject("Apple");
                root->tag = Tags::apple;
                auto* collider = root->AddComponent<engine::CircleCollider2D>();
                collider->radius = PickupValues::kAppleColliderRadius;
                auto* skeleton = root->AddComponent<engine::SkeletonAnimation>();
                skeleton->look = look;
                skeleton->sortingOrder = PickupValues::kSortingOrder;
                auto* shadow = Child(e, root, "Shadow");
                // Order 6, one above the target's shadow at 5, so that the two do not share an
                // order where they overlap.
                AddSprite(shadow, e, "apple_shadow", kShadowOrder + 1);
                auto* apple = root->AddComponent<ControlApple>();
                apple->shadow = &shadow->transform;
                apple->shadowOffset = PickupValues::kAppleShadowOffset;
                // The apple gets its own collider and animation as pointers, so it can reach both
                // without searching its object for them.
                apple->appleCollider = collider;
                apple->appleAnimation = skeleton;
                return root;
            }};
}

engine::Template PlayTemplates::Dola() {
    return {"Dola", [](engine::Engine& e) {
                using tuning::PickupValues;
                auto* root = e.scene().CreateObject("Dola");
                root->tag = Tags::Dola;
                root->AddComponent<engine::CircleCollider2D>()->radius = PickupValues::kCoinColliderRadius;
                AddSprite(root, e, "coin", PickupValues::kSortingOrder);
                auto* shadow = Child(e, root, "Shadow");
                AddSprite(shadow, e, "coin_shadow", kShadowOrder + 1);
                auto* coin = root->AddComponent<ControlDola>();
                coin->shadow = &shadow->transform;
                coin->shadowOffset = PickupValues::kCoinShadowOffset;
                return root;
            }};
}

namespace {
// Shared builder for the one-shot looking sprites that differ only in name, picture, duration and
// scale range. The lambda copies the two char pointers, not their text, so callers must pass
// strings that live as long as the template, as literals do.
engine::Template Effect(const char* name, const char* sprite, float seconds, float from, float to) {
    return {name, [=](engine::Engine& e) {
                auto* root = e.scene().CreateObject(name);
                auto* burst = root->AddComponent<EffectBurst>();
                burst->sprite = AddSprite(root, e, sprite, tuning::EffectValues::kSortingOrder);
                burst->seconds = seconds;
                burst->startScale = from;
                burst->endScale = to;
                return root;
            }};
}
}  // namespace

engine::Template PlayTemplates::Spark() {
    // The spark goes from half size to 1.3 times its size, a wider range than the hit effect's 0.6
    // to 1.1.
    return Effect("Spark", "spark", tuning::EffectValues::kSparkSeconds, 0.5f, 1.3f);
}

engine::Template PlayTemplates::HitTarget() {
    return Effect("HitTarget", "hit_target", tuning::EffectValues::kHitSeconds, 0.6f, 1.1f);
}
