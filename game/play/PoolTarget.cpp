/*
 * Awake replaces the published pool with its own; OnDestroy takes back no other object's pool.
 */
#include "game/play/PoolTarget.h"

#include "engine/GameObject.h"

void PoolTarget::Awake() {
    own_ = std::make_unique<engine::Pool>(gameObject(), "PoolTarget");
    pool = own_.get();
}

void PoolTarget::OnDestroy() {
    if (pool == own_.get()) pool = nullptr;
}
