#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Pool.h"

// Publishes the game's "PoolKnife" pool, created on this component's own object.
class PoolKnife : public engine::Component {
public:
    static inline engine::Pool* pool = nullptr;

    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<engine::Pool> own_;
};
