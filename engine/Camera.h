#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// An orthographic camera looking down the view axis at its object's position.
class Camera : public Component {
public:
    float orthographicSize = 5.0f;  // half the visible height, world units
    float aspect = 9.0f / 16.0f;    // width / height of the view
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1.0f};

    float VisibleHeight() const { return 2.0f * orthographicSize; }
    float VisibleWidth() const { return VisibleHeight() * aspect; }

    // The camera drawing the scene; the last one enabled wins.
    static Camera* main;

protected:
    void OnEnable() override { main = this; }
    void OnDetached() override {
        if (main == this) main = nullptr;
    }
};

}  // namespace engine
