/*
 * Turns a value into a fill's horizontal scale on each Update.
 */
#include "engine/Slider.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

float Slider::Normalized() const {
    float span = maxValue - minValue;
    // An empty or reversed range reads as 0, which also avoids dividing by zero.
    return span > 0 ? Clamp01((value - minValue) / span) : 0.0f;
}

void Slider::Update() {
    if (fillRect) fillRect->transform().localScale.x = Normalized();
}

}  // namespace engine
