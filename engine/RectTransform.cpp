/*
 * Turns anchors, pivot, offset and scale into a rectangle in canvas units. CanvasRect climbs to
 * the nearest RectTransform above, recursing until none is left and the whole canvas serves as
 * parent; CanvasRectIn then does one level of layout. Center and Contains work on the result and
 * need the same pivot that placed it.
 */
#include "engine/RectTransform.h"
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

Vec2 RectTransform::Rect::Center(Vec2 pivotFrac) const {
    return {pivotPoint.x + (0.5f - pivotFrac.x) * size.x * scale.x,
            pivotPoint.y + (0.5f - pivotFrac.y) * size.y * scale.y};
}

bool RectTransform::Rect::Contains(Vec2 point, Vec2 pivotFrac) const {
    Vec2 c = Center(pivotFrac);
    // A mirrored object has a negative scale; without fabs its half extents would be negative and
    // no point could pass.
    float hw = 0.5f * size.x * std::fabs(scale.x), hh = 0.5f * size.y * std::fabs(scale.y);
    return point.x >= c.x - hw && point.x <= c.x + hw && point.y >= c.y - hh && point.y <= c.y + hh;
}

RectTransform::Rect RectTransform::CanvasRect() const {
    // The parent rectangle: the nearest RectTransform above, else the whole canvas.
    Rect parentRect{{0, 0}, {kCanvasWidth, kCanvasHeight}, {1, 1}};
    Vec2 parentPivot{0.5f, 0.5f};
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        if (auto* rt = t->gameObject().GetComponent<RectTransform>()) {
            parentRect = rt->CanvasRect();
            parentPivot = rt->pivot;
            break;
        }
    }
    return CanvasRectIn(parentRect, parentPivot);
}

RectTransform::Rect RectTransform::CanvasRectIn(const Rect& parentRect, Vec2 parentPivot) const {
    // Parent rectangle corner (unscaled, relative to the parent's pivot).
    Vec2 pMin{-parentPivot.x * parentRect.size.x, -parentPivot.y * parentRect.size.y};
    Vec2 aMin{pMin.x + anchorMin.x * parentRect.size.x, pMin.y + anchorMin.y * parentRect.size.y};
    Vec2 aMax{pMin.x + anchorMax.x * parentRect.size.x, pMin.y + anchorMax.y * parentRect.size.y};
    // With a parent 720 wide, anchors 0 to 1 and sizeDelta.x -40, the width is 360 - (-360) - 40 =
    // 680.
    Vec2 size{aMax.x - aMin.x + sizeDelta.x, aMax.y - aMin.y + sizeDelta.y};
    // The pivot sits at anchoredPosition from the pivot-weighted anchor point.
    Vec2 anchorRef{aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
    Vec2 local{anchorRef.x + anchoredPosition.x, anchorRef.y + anchoredPosition.y};
    Vec3 ls = transform().localScale;
    Rect r;
    // Only the parent's scale moves the pivot point; the object's own scale goes into r.scale, so
    // scaling leaves the pivot in place.
    r.pivotPoint = {parentRect.pivotPoint.x + local.x * parentRect.scale.x,
                    parentRect.pivotPoint.y + local.y * parentRect.scale.y};
    r.size = size;
    r.scale = {parentRect.scale.x * ls.x, parentRect.scale.y * ls.y};
    return r;
}

}  // namespace engine
