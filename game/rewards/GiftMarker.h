#pragma once
#include "engine/Component.h"

// The ready marker on the home screen's gift: a gentle beat that catches the eye while
// a gift waits. Game time only, so headless runs and screenshots are repeatable.
class GiftMarker : public engine::Component {
public:
    static constexpr float kBeatSeconds = 1.2f;
    static constexpr float kBeatScale = 0.14f;

    void Update() override;
};
