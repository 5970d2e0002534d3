#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Pool.h"

// Publishes the pool of floating not-enough notices, which the scene sets up elsewhere.
class PoolNotEnough : public engine::Component {
public:
    static inline engine::Pool* pool = nullptr;
    engine::Pool* notEnoughPool = nullptr;  // scene value

    // The scene hands over a pool it made on this object; it lives as long as this.
    void Own(std::unique_ptr<engine::Pool> owned) {
        owned_ = std::move(owned);
        notEnoughPool = owned_.get();
    }
    void Awake() override { pool = notEnoughPool; }
    void OnDestroy() override {
        if (pool == notEnoughPool) pool = nullptr;
    }

private:
    std::unique_ptr<engine::Pool> owned_;
};
