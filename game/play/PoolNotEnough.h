#pragma once
#include "engine/Component.h"
#include "engine/Pool.h"

// Publishes the pool of floating not-enough notices, which the scene sets up elsewhere.
class PoolNotEnough : public engine::Component {
public:
    static inline engine::Pool* pool = nullptr;
    engine::Pool* notEnoughPool = nullptr;  // scene value

    void Awake() override { pool = notEnoughPool; }
    void OnDestroy() override {
        if (pool == notEnoughPool) pool = nullptr;
    }
};
