#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

// Shakes the camera for a moment (a failed throw). It moves only what is drawn: the
// camera is no part of the physics, and the shake draws no random numbers, so a run plays
// the same with it or without it (reduced motion).
class ScreenShake : public engine::Component {
public:
    static inline ScreenShake* ins = nullptr;

    float seconds = 0.35f;          // scene values
    float amplitudeUnits = 0.12f;   // world units at the start, easing to 0

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Shake();
    // How far the camera stands from its rest now (for the trace).
    float Offset() const { return offset_.Length(); }

private:
    engine::Vec3 rest_{};
    engine::Vec2 offset_{};
    double left_ = 0;
};
