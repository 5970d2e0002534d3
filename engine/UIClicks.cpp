/*
 * Finds what a press hits. Collect walks each active canvas, parents before children, and lists
 * buttons and blocking images in that order. DispatchClick reads the list backwards, so the last
 * one collected counts as topmost.
 */
#include "engine/UIClicks.h"

#include <algorithm>
#include <vector>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"

namespace engine {
namespace {

struct Target {
    RectTransform::Rect rect;
    Vec2 pivot;
    Button* button;  // null: an image that only blocks
    bool clickable;
};

void Collect(GameObject& obj, bool interactable, std::vector<Target>& out) {
    if (!obj.ActiveInHierarchy()) return;
    if (auto* g = obj.GetComponent<CanvasGroup>(); g && g->enabled()) {
        if (!g->blocksRaycasts || g->alpha <= 0.0f) return;
        // Once a group switches this off, no group further down can switch it on again.
        interactable = interactable && g->interactable;
    }
    if (auto* rt = obj.GetComponent<RectTransform>()) {
        auto* button = obj.GetComponent<Button>();
        auto* img = obj.GetComponent<UIImage>();
        // The button is tested first, so its own raycast image adds no second, blocking target.
        if (button && button->enabled())
            out.push_back({rt->CanvasRect(), rt->pivot, button, interactable && button->interactable});
        else if (img && img->enabled() && img->raycastTarget)
            out.push_back({rt->CanvasRect(), rt->pivot, nullptr, false});
    }
    std::vector<Transform*> kids = obj.transform.children();
    for (Transform* child : kids) Collect(child->gameObject(), interactable, out);
}

}  // namespace

bool DispatchClick(Engine& engine, Vec2 point) {
    std::vector<Target> targets;
    for (Canvas* cv : Canvas::ActiveInOrder(engine.scene())) Collect(cv->gameObject(), true, targets);
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        if (!it->rect.Contains(point, it->pivot)) continue;
        // The first hit decides: a blocking image or a button that is not interactable swallows
        // the press.
        if (!it->clickable) return false;
        it->button->Click();
        return true;
    }
    return false;
}

}  // namespace engine
