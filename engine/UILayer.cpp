#include "engine/UILayer.h"

#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"

namespace engine {
namespace {

// A raycast image at least this share of the canvas counts as a modal shade.
constexpr float kBlockerAreaShare = 0.8f;
// Centres closer than this in height are one row when reading.
constexpr float kRowToleranceUnits = 30.0f;

struct Entry {
    ButtonSpot spot;
    bool blocker = false;
};

// The nearest RectTransform above the object being collected, as the walk down found it.
struct Above {
    RectTransform::Rect rect;
    Vec2 pivot;
};

void Collect(GameObject& obj, bool interactable, std::vector<Entry>& out, const Above* above) {
    if (!obj.ActiveInHierarchy()) return;
    if (auto* g = obj.GetComponent<CanvasGroup>(); g && g->enabled()) {
        if (!g->blocksRaycasts || g->alpha <= 0.0f) return;
        interactable = interactable && g->interactable;
    }
    Above mine;
    if (auto* rt = obj.GetComponent<RectTransform>()) {
        RectTransform::Rect r = above ? rt->CanvasRectIn(above->rect, above->pivot) : rt->CanvasRect();
        mine = {r, rt->pivot};
        above = &mine;
        Vec2 size{r.size.x * std::fabs(r.scale.x), r.size.y * std::fabs(r.scale.y)};
        auto* button = obj.GetComponent<Button>();
        auto* img = obj.GetComponent<UIImage>();
        if (button && button->enabled()) {
            // NOTE: a button still sliding in from off the canvas counts: it is on its way,
            // and a key pressed meanwhile should reach it.
            if (interactable && button->interactable && size.x > 0.5f && size.y > 0.5f)
                out.push_back({{button, r.Center(rt->pivot), size}, false});
        } else if (img && img->enabled() && img->raycastTarget) {
            float share = size.x * size.y / (RectTransform::kCanvasWidth * RectTransform::kCanvasHeight);
            if (share >= kBlockerAreaShare) out.push_back({{}, true});
        }
    }
    // Only read: the children are walked in place, not copied, at every level.
    for (Transform* child : obj.transform.children()) Collect(child->gameObject(), interactable, out, above);
}

std::vector<Entry> CollectAll(Engine& engine) {
    std::vector<Entry> entries;
    for (Canvas* cv : Canvas::ActiveInOrder(engine.scene())) Collect(cv->gameObject(), true, entries, nullptr);
    return entries;
}

void SortReadingOrder(std::vector<ButtonSpot>& spots) {
    // Two passes, because one comparator with the tolerance built in would not be a consistent
    // ordering, which sorting requires.
    std::stable_sort(spots.begin(), spots.end(),
                     [](const ButtonSpot& a, const ButtonSpot& b) { return a.center.y > b.center.y; });
    // Rows: runs whose centres stay within the tolerance of the row's first entry.
    for (size_t start = 0; start < spots.size();) {
        // Heights 100, 80 and 65 make two rows: 80 is within 30 of the first, 65 is 35 below it
        // and starts a new row, though only 15 below its neighbour.
        size_t end = start + 1;
        while (end < spots.size() && spots[start].center.y - spots[end].center.y < kRowToleranceUnits) ++end;
        std::stable_sort(spots.begin() + long(start), spots.begin() + long(end),
                         [](const ButtonSpot& a, const ButtonSpot& b) { return a.center.x < b.center.x; });
        start = end;
    }
}

bool PathEndsWith(const std::string& path, const std::string& tail) {
    if (tail.size() > path.size()) return false;
    if (path.compare(path.size() - tail.size(), tail.size(), tail) != 0) return false;
    // The match has to start at a whole name: "Play" fits "Menu/Play", "lay" does not.
    return path.size() == tail.size() || path[path.size() - tail.size() - 1] == '/';
}

}  // namespace

std::vector<ButtonSpot> TopLayerButtons(Engine& engine) {
    std::vector<Entry> entries = CollectAll(engine);
    // Stays 0 without a blocker. No blocker follows the last one, so each spot copied below has a
    // button.
    size_t first = 0;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].blocker) first = i + 1;
    std::vector<ButtonSpot> spots;
    for (size_t i = first; i < entries.size(); ++i) spots.push_back(entries[i].spot);
    SortReadingOrder(spots);
    return spots;
}

std::vector<ButtonSpot> AllActiveButtons(Engine& engine) {
    std::vector<ButtonSpot> spots;
    for (Entry& e : CollectAll(engine))
        if (!e.blocker) spots.push_back(e.spot);
    return spots;
}

// The first match in list order wins. The result points into spots and is lost with that vector.
const ButtonSpot* FindButtonSpot(const std::vector<ButtonSpot>& spots, const std::string& nameOrPath) {
    for (const ButtonSpot& s : spots)
        if (PathEndsWith(ButtonPath(*s.button), nameOrPath)) return &s;
    return nullptr;
}

std::string ButtonPath(const Button& button) {
    std::string path = button.gameObject().name;
    for (Transform* t = button.transform().parent(); t; t = t->parent()) {
        // Stops at the nearest canvas above, whose own name stays out of the path.
        if (t->gameObject().GetComponent<Canvas>()) break;
        path = t->gameObject().name + "/" + path;
    }
    return path;
}

}  // namespace engine
