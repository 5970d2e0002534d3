/*
 * Restarts its age whenever it is enabled, so a reused object plays again, then derives scale and
 * alpha from that age each frame.
 */
#include "game/play/EffectBurst.h"

#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"

void EffectBurst::OnEnable() {
    age_ = 0;
    transform().localScale = engine::Vec3::One() * startScale;
}

void EffectBurst::Update() {
    age_ += float(engine().deltaTime());
    float p = engine::Clamp01(age_ / seconds);
    // Fast at first, slow at the end: p = 0.5 gives 0.75.
    float eased = p * (2 - p);
    transform().localScale = engine::Vec3::One() * engine::Lerp(startScale, endScale, eased);
    if (sprite) sprite->color.a = 1.0f - p;
}
