/*
 * Awake publishes a pool this object owns; OnDestroy clears the pointer only while it is still
 * that pool.
 */
#include "game/play/PoolCountKnife.h"

#include "engine/GameObject.h"

void PoolCountKnife::Awake() {
    own_ = std::make_unique<engine::Pool>(gameObject(), "PoolCountKnife");
    pool = own_.get();
}

void PoolCountKnife::OnDestroy() {
    if (pool == own_.get()) pool = nullptr;
}
