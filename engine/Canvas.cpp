#include "engine/Canvas.h"

#include <algorithm>

#include "engine/Scene.h"

namespace engine {
namespace {

bool IsCanvas(const Component& c) { return dynamic_cast<const Canvas*>(&c) != nullptr; }

// Room made at once for the canvases of a scene (the game has a handful).
constexpr std::size_t kUsualCanvases = 16;

}  // namespace

std::vector<Canvas*> Canvas::ActiveInOrder(Scene& scene) {
    std::vector<Canvas*> canvases;
    canvases.reserve(kUsualCanvases);
    // NOTE: each goes after every canvas of its order or a lower one, the order a stable
    // sort gives, without the buffer std::stable_sort takes on each of these calls (a few
    // every frame, one for each tap and each line of a trace).
    scene.ForEachActiveComponentOf(IsCanvas, [&](Component& c) {
        auto* canvas = static_cast<Canvas*>(&c);
        auto at = std::upper_bound(canvases.begin(), canvases.end(), canvas->sortingOrder,
                                   [](auto order, const Canvas* other) { return order < other->sortingOrder; });
        canvases.insert(at, canvas);
    });
    return canvases;
}

}  // namespace engine
