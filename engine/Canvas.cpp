/*
 * Gathers a scene's active canvases and sorts them from bottom to top.
 */
#include "engine/Canvas.h"

#include <algorithm>

#include "engine/Scene.h"

namespace engine {
namespace {

bool IsCanvas(const Component& c) { return dynamic_cast<const Canvas*>(&c) != nullptr; }

}  // namespace

std::vector<Canvas*> Canvas::ActiveInOrder(Scene& scene) {
    std::vector<Canvas*> canvases;
    scene.ForEachActiveComponentOf(IsCanvas, [&](Component& c) { canvases.push_back(static_cast<Canvas*>(&c)); });
    // Stable, so equal orders keep the scene's visiting order: 1, 0, 1 comes out as second, first,
    // third.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

}  // namespace engine
