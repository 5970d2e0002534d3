/*
 * Displaces the object around a remembered rest position after Shake, fading out in Update until
 * the rest is restored.
 */
#include "game/play/ScreenShake.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "game/data/Motion.h"

void ScreenShake::Awake() {
    ins = this;
    rest_ = transform().position();
}

void ScreenShake::OnDestroy() {
    if (ins == this) ins = nullptr;
}

void ScreenShake::Shake() {
    if (Motion::Reduced(engine())) return;
    // Restarting midway keeps the old rest; reading the displaced position would make the camera
    // drift.
    if (left_ <= 0) rest_ = transform().position();
    left_ = seconds;
}

void ScreenShake::Update() {
    if (left_ <= 0) return;
    left_ -= engine().deltaTime();
    if (left_ <= 0) {
        offset_ = {};
        transform().SetPosition(rest_);
        return;
    }
    // Two sines of different speeds: a jitter that repeats exactly, dying away.
    const float fade = float(left_ / seconds);
    const double t = engine().time();
    // Halfway through, fade is 0.5 and each axis moves at most 0.06 units with the default 0.12.
    offset_ = {amplitudeUnits * fade * float(std::sin(t * 71.0)), amplitudeUnits * fade * float(std::sin(t * 53.0 + 1.3))};
    transform().SetPosition({rest_.x + offset_.x, rest_.y + offset_.y, rest_.z});
}
