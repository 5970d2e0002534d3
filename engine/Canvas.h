#pragma once
#include <vector>

#include "engine/Component.h"

namespace engine {

class Scene;

// The root of a UI tree. Canvases draw over the world, in sortingOrder.
class Canvas : public Component {
public:
    int sortingOrder = 0;

    // The active canvases, bottom first (by sortingOrder, then creation order): where the
    // UI's walks (drawing, clicks, the focus) start.
    static std::vector<Canvas*> ActiveInOrder(Scene& scene);
};

}  // namespace engine
