#pragma once
#include "engine/Component.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

// Stretches the background over the camera's view and publishes the world scale factor:
// the visible width divided by the background sprite's width.
class ScaleBG : public engine::Component {
public:
    float scaleX = 1.0f;
    engine::Camera* camera = nullptr;            // scene value
    engine::SpriteRenderer* background = nullptr;  // scene value; the sprite on this object

    void Awake() override;
};
