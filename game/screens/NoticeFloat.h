#pragma once
#include "engine/Component.h"

// A notice that rises and pops in each time it is spawned; its pool takes it back.
class NoticeFloat : public engine::Component {
public:
    float riseUnits = 90;
    float startY = 0;

    void OnEnable() override;
};
