#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A rectangle on the UI canvas (720 x 1280 reference units, origin at the centre, y up),
// laid out against its parent's rectangle. Anchors are fractions of the parent rectangle;
// with anchorMin == anchorMax the rectangle has a fixed size (sizeDelta) and sits at
// anchoredPosition from the anchor; otherwise it stretches and sizeDelta adds to the
// anchored span. The object's localScale scales the rectangle and its children about
// the pivot.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.0f, 100.0f};

    struct Rect {
        Vec2 pivotPoint;  // canvas position of the pivot
        Vec2 size;        // unscaled size
        Vec2 scale;       // accumulated scale
        Vec2 Center(Vec2 pivotFrac) const;
        bool Contains(Vec2 point, Vec2 pivotFrac) const;
    };
    // Where the rectangle is on the canvas now.
    Rect CanvasRect() const;
    // The same, given the nearest RectTransform above: its CanvasRect() and pivot (a walk
    // down the hierarchy has them and spares the walk up for each rectangle).
    Rect CanvasRectIn(const Rect& parentRect, Vec2 parentPivot) const;
    Vec2 Size() const { return CanvasRect().size; }

    static constexpr float kCanvasWidth = 720.0f;
    static constexpr float kCanvasHeight = 1280.0f;
};

}  // namespace engine
