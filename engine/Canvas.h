#pragma once
#include "engine/Component.h"

namespace engine {

// The root of a UI tree. Canvases draw over the world, in sortingOrder.
class Canvas : public Component {
public:
    int sortingOrder = 0;

    // A Scene::Kind: the UI's walks start from the canvases.
    static bool IsCanvas(const Component& c) { return dynamic_cast<const Canvas*>(&c) != nullptr; }
};

}  // namespace engine
