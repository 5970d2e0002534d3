/*
 * Publishes its own pool on Awake and withdraws it on destruction, unless another replaced it.
 */
#include "game/play/PoolApple.h"

#include "engine/GameObject.h"

void PoolApple::Awake() {
    own_ = std::make_unique<engine::Pool>(gameObject(), "PoolApple");
    pool = own_.get();
}

void PoolApple::OnDestroy() {
    if (pool == own_.get()) pool = nullptr;
}
