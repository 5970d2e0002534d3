#pragma once
#include "engine/Component.h"

namespace engine {
class UIText;
}

// The level and the experience next to the bar, following the bar as it fills so the
// numbers count up with it. Levels are shown counted from 1, like stages.
class ExpPopupLabels : public engine::Component {
public:
    engine::UIText* txtLevel = nullptr;
    engine::UIText* txtExp = nullptr;

    void Update() override;
};
