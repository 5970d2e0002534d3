/*
 * The published pointer does not own the pool, so OnDestroy clears it before own_ frees it.
 */
#include "game/play/PoolKnife.h"

#include "engine/GameObject.h"

void PoolKnife::Awake() {
    own_ = std::make_unique<engine::Pool>(gameObject(), "PoolKnife");
    pool = own_.get();
}

void PoolKnife::OnDestroy() {
    if (pool == own_.get()) pool = nullptr;
}
