/*
 * Turns the active canvases into a flat list of boxes in canvas units and reports the ones that
 * are badly placed. Walk adds parents before their children, canvas by canvas, so the place in the
 * list stands for the drawing order, and a shade over the whole canvas empties what was gathered
 * before it. Problems then holds the items against the keep-out circles, the canvas edge, the
 * plank beneath them and one another. Text widths come from the caller's measure function.
 */
#include "support/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TextFit.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace testsupport {
namespace {

struct Box {
    float left = 0, bottom = 0, right = 0, top = 0;
    float Width() const { return right - left; }
    bool Overlaps(const Box& o, float slack) const {
        // `slack` is the overlap tolerated on an axis: with a slack of 2, boxes spanning 0 to 10
        // and 9 to 20 stay apart, since 9 + 2 is not below 10.
        return left + slack < o.right && o.left + slack < right && bottom + slack < o.top && o.bottom + slack < top;
    }
    bool Contains(engine::Vec2 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
    // How far this box sticks out of `outer` on its worst side (0 when inside).
    float OutOf(const Box& outer) const {
        // With an outer right edge at 360, a box ending at 370 gives 10; the 0 stands in when all
        // four differences are negative.
        return std::max({outer.left - left, right - outer.right, outer.bottom - bottom, top - outer.top, 0.0f});
    }
};

// A Plank is a sliced image at least half opaque; a Picture is another visible image with a
// sprite, narrower than the canvas.
enum class Kind { Text, Button, Plank, Picture };

struct Item {
    Kind kind;
    Box box;
    const engine::GameObject* object;
    std::string text;  // texts only
};

// The path ends below the nearest canvas above the object: a button Ok in Panel on a canvas gives
// "Panel/Ok".
std::string PathOf(const engine::GameObject& obj) {
    std::string path = obj.name;
    for (const engine::Transform* t = obj.transform.parent(); t; t = t->parent()) {
        if (t->gameObject().GetComponent<engine::Canvas>()) break;
        path = t->gameObject().name + "/" + path;
    }
    return path;
}

bool IsInside(const engine::GameObject& obj, const engine::GameObject& ancestor) {
    // Starts at the object itself, so an object counts as inside itself.
    for (const engine::Transform* t = &obj.transform; t; t = t->parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}

Box RectBox(const engine::RectTransform& rt) {
    engine::RectTransform::Rect r = rt.CanvasRect();
    engine::Vec2 c = r.Center(rt.pivot);
    // A mirrored object has a negative scale, hence fabs: a width of 100 at scale -1.5 gives a
    // half width of 75.
    float hw = 0.5f * r.size.x * std::fabs(r.scale.x), hh = 0.5f * r.size.y * std::fabs(r.scale.y);
    return {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
}

class Walk {
public:
    Walk(const LayoutCheck::Measure& measure) : measure_(measure) {}

    // `alpha` is the product of the group alphas above this object. It is passed by value, so one
    // branch's fading does not reach its siblings.
    void Visit(const engine::GameObject& obj, float alpha) {
        if (!obj.ActiveInHierarchy()) return;
        if (auto* g = obj.GetComponent<engine::CanvasGroup>(); g && g->enabled()) alpha *= g->alpha;
        // Alpha is handed down to the children, so the whole branch is dropped here.
        if (alpha <= 0.01f) return;
        if (auto* rt = obj.GetComponent<engine::RectTransform>()) {
            engine::RectTransform::Rect r = rt->CanvasRect();
            if (std::fabs(r.scale.x) < 0.01f || std::fabs(r.scale.y) < 0.01f) return;  // scaled away
            Box box = RectBox(*rt);
            auto* image = obj.GetComponent<engine::UIImage>();
            // The canvas reaches 360 units to the sides and 640 up and down; one unit less still
            // counts as covering it. Clearing comes before the pushes below, so the shade's own
            // items and its children stay in the list.
            if (image && image->enabled() && image->raycastTarget && box.left <= -359 && box.right >= 359 &&
                box.bottom <= -639 && box.top >= 639)
                items.clear();  // a shade: what lies under it is not this layer's
            // Image and group alpha count together: 0.8 in a group at 0.5 gives 0.4, too faint for
            // a plank, though it can still be a Picture.
            if (image && image->enabled() && image->type == engine::UIImage::Type::Sliced &&
                image->color.a * alpha >= 0.5f)
                items.push_back({Kind::Plank, box, &obj, ""});
            else if (image && image->enabled() && image->sprite && image->color.a * alpha > 0.05f &&
                     box.Width() < engine::RectTransform::kCanvasWidth)
                items.push_back({Kind::Picture, box, &obj, ""});
            // An object with a sliced image and a button gives two items, the plank first.
            if (auto* button = obj.GetComponent<engine::Button>(); button && button->enabled() && button->interactable)
                items.push_back({Kind::Button, box, &obj, ""});
            if (auto* text = obj.GetComponent<engine::UIText>();
                text && text->enabled() && !text->text.empty() && text->color.a * alpha > 0.05f)
                items.push_back({Kind::Text, TextBox(*text, *rt), &obj, text->text});
        }
        for (const engine::Transform* child : obj.transform.children()) Visit(child->gameObject(), alpha);
    }

    std::vector<Item> items;

private:
    Box TextBox(const engine::UIText& text, const engine::RectTransform& rt) const {
        engine::RectTransform::Rect r = rt.CanvasRect();
        Box rect = RectBox(rt);
        // The text as it is drawn: shrunk, or broken onto two lines, to fit its box.
        const engine::TextFit::Result fit =
            engine::TextFit::Fit(text.text, text.fontSize, r.size.x, r.size.y, text.bold);
        // The fit is worked out in the unscaled rectangle, so its line height is scaled here to
        // match `rect`.
        const float lineHeight = fit.lineHeight * std::fabs(r.scale.y);
        float width = 0, inkHeight = lineHeight * LayoutCheck::kInkHeight;
        int lines = 0;
        std::istringstream in(fit.text);
        for (std::string line; std::getline(in, line); ++lines) {
            float w = measure_(line, lineHeight, text.bold);
            // A line drawn smaller to fit its rectangle, as the renderer does.
            if (text.shrinkToFit && w > rect.Width() && rect.Width() > 0) {
                // A first line measured at 200 in a rectangle 100 wide is drawn at half size, so
                // its ink height is halved too.
                if (lines == 0) inkHeight *= rect.Width() / w;
                w = rect.Width();
            }
            width = std::max(width, w);
        }
        // The last line counts with its ink height only: two lines of 40 give 40 plus the ink
        // height.
        const float height = lineHeight * float(std::max(lines, 1) - 1) + inkHeight;
        const float cy = (rect.bottom + rect.top) / 2;
        // Centred text that is too wide sticks out equally on both sides: 120 in a rectangle from
        // -50 to 50 runs from -60 to 60.
        float left = text.align == engine::TextAlign::Left    ? rect.left
                     : text.align == engine::TextAlign::Right ? rect.right - width
                                                              : (rect.left + rect.right - width) / 2;
        return {left, cy - height / 2, left + width, cy + height / 2};
    }

    // A reference, so the measure function has to outlive the walk.
    const LayoutCheck::Measure& measure_;
};

std::string Amount(float units) {
    std::ostringstream s;
    // Three significant digits: 12.345 reads as 12.3.
    s.precision(3);
    s << units << " units";
    return s.str();
}

std::string Name(const Item& item) {
    // Meant for texts and buttons only; anything that is not a text is called a button.
    return item.kind == Kind::Text ? "text \"" + item.text + "\" (" + PathOf(*item.object) + ")"
                                   : "button " + PathOf(*item.object);
}

// The plank a text or button sits on: the last opaque box drawn before it under its
// centre, not part of it (nor, for a text, part of another button).
const Item* PlankUnder(const std::vector<Item>& items, size_t index) {
    const Item& item = items[index];
    engine::Vec2 centre{(item.box.left + item.box.right) / 2, (item.box.bottom + item.box.top) / 2};
    // Goes backwards from the item, so the first match is the topmost plank beneath it. Testing
    // before the decrement keeps the unsigned index from wrapping at 0.
    for (size_t j = index; j-- > 0;) {
        const Item& p = items[j];
        if (p.kind != Kind::Plank || IsInside(*p.object, *item.object) || !p.box.Contains(centre)) continue;
        return &p;
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> LayoutCheck::Problems(engine::Engine& engine, const std::vector<KeepOut>& keepOut) const {
    Walk walk(measure_);
    for (engine::Canvas* canvas : engine::Canvas::ActiveInOrder(engine.scene())) walk.Visit(canvas->gameObject(), 1);
    const std::vector<Item>& items = walk.items;
    const Box canvas{-engine::RectTransform::kCanvasWidth / 2, -engine::RectTransform::kCanvasHeight / 2,
                     engine::RectTransform::kCanvasWidth / 2, engine::RectTransform::kCanvasHeight / 2};
    std::vector<std::string> out;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& a = items[i];
        for (const KeepOut& k : keepOut) {
            // Clamping the circle's centre to the box gives the box's nearest point. For a circle
            // of radius 50 at the origin and a box from x 30 to 90 across the axis, dx is 30 and
            // dy 0, so the box lies in it. A centre inside the box gives a distance of 0.
            float dx = std::clamp(k.centre.x, a.box.left, a.box.right) - k.centre.x;
            float dy = std::clamp(k.centre.y, a.box.bottom, a.box.top) - k.centre.y;
            if (dx * dx + dy * dy < k.radius * k.radius) out.push_back(PathOf(*a.object) + " lies in " + k.what + " (" + Amount(std::sqrt(dx * dx + dy * dy)) +
                                                     " from its centre, " + Amount(k.radius) + " out)");
        }
        // Planks and pictures are held against the keep-out circles only; they may leave the
        // canvas or overlap.
        if (a.kind == Kind::Plank || a.kind == Kind::Picture) continue;
        if (float by = a.box.OutOf(canvas); by > kSlack) out.push_back(Name(a) + " leaves the canvas by " + Amount(by));
        if (a.kind == Kind::Text)
            if (const Item* plank = PlankUnder(items, i))
                if (float by = a.box.OutOf(plank->box); by > kSlack)
                    out.push_back(Name(a) + " sticks out of " + PathOf(*plank->object) + " by " + Amount(by));
        if (a.kind != Kind::Text) continue;
        for (size_t j = 0; j < items.size(); ++j) {
            const Item& b = items[j];
            if (j == i || b.kind == Kind::Plank || b.kind == Kind::Picture || !a.box.Overlaps(b.box, kSlack)) continue;
            // Each pair of texts comes up twice in these loops; `j > i` reports it once.
            if (b.kind == Kind::Text && j > i) out.push_back(Name(a) + " touches " + Name(b));
            // A label is expected to lie on its own button, so only other buttons count.
            if (b.kind == Kind::Button && !IsInside(*a.object, *b.object))
                out.push_back(Name(a) + " runs into " + Name(b));
        }
    }
    return out;
}

}  // namespace testsupport
