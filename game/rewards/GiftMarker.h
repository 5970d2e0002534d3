#pragma once
#include "engine/Component.h"

// The ready marker on the home screen's gift: a few gentle beats that catch the eye when
// the marker comes into view, then it holds still (a still screen costs no drawing: on a
// machine without a GPU every changing frame is rasterised by the CPU). Game time only,
// so headless runs and screenshots are repeatable.
class GiftMarker : public engine::Component {
public:
    static constexpr float kBeatSeconds = 1.2f;
    static constexpr float kBeatScale = 0.14f;
    static constexpr int kBeats = 3;

    void OnEnable() override;
    void Update() override;

private:
    double shownAt_ = 0;
};
