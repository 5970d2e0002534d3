#pragma once
#include "engine/Component.h"

namespace engine {
class SpriteRenderer;
}

// A short effect: grows from startScale to endScale while fading out over its lifetime.
class EffectBurst : public engine::Component {
public:
    engine::SpriteRenderer* sprite = nullptr;
    float seconds = 0.3f;
    float startScale = 0.4f;
    float endScale = 1.2f;

    void OnEnable() override;
    void Update() override;

private:
    float age_ = 0;
};
