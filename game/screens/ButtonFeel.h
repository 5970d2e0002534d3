#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

// The pressed look of a styled button: its face sinks onto its base while a pointer
// holds it down and for a moment after any click (a key or a gamepad press too).
class ButtonFeel : public engine::Component {
public:
    engine::Button* button = nullptr;
    engine::RectTransform* face = nullptr;
    engine::Vec2 restPosition{};
    float sinkUnits = 7;
    float pressSeconds = 0.12f;

    void Update() override;
    void OnDisable() override;
};
