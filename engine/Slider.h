#pragma once
#include "engine/Component.h"

namespace engine {

class RectTransform;

// A bar showing value between minValue and maxValue by scaling its fill rectangle
// horizontally from the fill's left-hand pivot.
class Slider : public Component {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    RectTransform* fillRect = nullptr;

    void Update() override;
    float Normalized() const;
};

}  // namespace engine
