#pragma once
#include <functional>

#include "engine/Component.h"

// STAND-IN until levels and experience are built: a beaten boss pauses briefly, then the
// run continues; no experience is paid yet.
class LevelSystem : public engine::Component {
public:
    static inline LevelSystem* ins = nullptr;

    float defeatPauseSeconds = 0.8f;

    void Awake() override { ins = this; }
    void OnDestroy() override {
        if (ins == this) ins = nullptr;
    }
    void DefeatBoss(std::function<void()> action);
};
