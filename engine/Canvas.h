#pragma once
#include "engine/Component.h"

namespace engine {

// The root of a UI tree. Canvases draw over the world, in sortingOrder.
class Canvas : public Component {
public:
    int sortingOrder = 0;
};

}  // namespace engine
