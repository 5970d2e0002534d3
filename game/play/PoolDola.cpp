/*
 * Owns a pool and publishes it; destruction leaves a pool published later by another object alone.
 */
#include "game/play/PoolDola.h"

#include "engine/GameObject.h"

void PoolDola::Awake() {
    own_ = std::make_unique<engine::Pool>(gameObject(), "PoolDola");
    pool = own_.get();
}

void PoolDola::OnDestroy() {
    if (pool == own_.get()) pool = nullptr;
}
