#pragma once
#include "engine/Component.h"

// Makes a reward picture arrive with some life: each time its object is switched on it
// grows from `startScale` to full size with a small overshoot, and it may keep turning
// (the glows behind rewards).
class RewardPop : public engine::Component {
public:
    float startScale = 0.4f;
    float popSeconds = 0.35f;
    float spinDegreesPerSecond = 0.0f;

    void OnEnable() override;
    void Update() override;
};
