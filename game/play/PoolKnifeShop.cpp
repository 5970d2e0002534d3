/*
 * Creates and publishes its pool on Awake; on destruction the pointer is cleared only if it still
 * names that pool.
 */
#include "game/play/PoolKnifeShop.h"

#include "engine/GameObject.h"

void PoolKnifeShop::Awake() {
    own_ = std::make_unique<engine::Pool>(gameObject(), "PoolKnifeShop");
    pool = own_.get();
}

void PoolKnifeShop::OnDestroy() {
    if (pool == own_.get()) pool = nullptr;
}
