/*
 * Each frame reads the pointer, eases a released strip towards the current page and then switches
 * pages on or off by where the strip now is. ReadPointer turns a held press into BeginDrag, Drag
 * and EndDrag, which share page_ and the strip's position with the calls that turn pages directly.
 * Page changes pass through SetPage, so onPageChange fires only when the number really changes.
 */
#include "game/shop/SnapPager.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"

void SnapPager::Start() { GoToScreen(startingScreen); }

void SnapPager::Update() {
    ReadPointer();
    if (!dragging_ && content) {
        float target = TargetX(page_);
        float x = StripX();
        // Close enough snaps to the exact target, since easing by a fraction of the gap would only
        // creep nearer.
        if (std::fabs(target - x) <= snapEpsilon) SetStripX(target);
        else SetStripX(engine::Lerp(x, target, engine::Clamp01(float(engine().deltaTime()) * easeRatePerSecond)));
    }
    ShowVisiblePages();
}

void SnapPager::ReadPointer() {
    const engine::Input& in = engine().input();
    engine::Vec2 p = in.PointerCanvas();
    if (in.PointerPressed() && horizontal) {
        bool inside = !viewport || viewport->CanvasRect().Contains(p, viewport->pivot);
        pressed_ = inside;
        pressX_ = p.x;
    }
    if (!pressed_) return;
    if (!in.PointerHeld()) {
        pressed_ = false;
        // The flag is saved because EndDrag clears it; the callback comes last, so it already sees
        // the new page.
        bool dragged = dragging_;
        EndDrag();
        if (onPressEnd) onPressEnd(dragged);
        return;
    }
    // The drag starts from the press point, so the strip also covers the distance spent passing
    // the threshold.
    if (!dragging_ && std::fabs(p.x - pressX_) >= dragThreshold) BeginDrag(pressX_);
    Drag(p.x);
}

void SnapPager::ShowVisiblePages() {
    if (pages.empty()) return;
    float left = viewport ? viewport->CanvasRect().Center(viewport->pivot).x - viewport->Size().x * 0.5f
                          : -engine::RectTransform::kCanvasWidth * 0.5f;
    float right = viewport ? left + viewport->Size().x : engine::RectTransform::kCanvasWidth * 0.5f;
    for (engine::GameObject* page : pages) {
        auto* rt = page->GetComponent<engine::RectTransform>();
        float centre = rt->CanvasRect().Center(rt->pivot).x, half = rt->Size().x * 0.5f;
        // The one-unit margin keeps a neighbour that only touches the view's edge switched off.
        bool visible = centre + half > left + 1.0f && centre - half < right - 1.0f;
        if (page->activeSelf() != visible) page->SetActive(visible);
    }
}

void SnapPager::GoToScreen(int page) {
    dragging_ = false;
    SetPage(std::clamp(page, 0, std::max(0, pageCount - 1)));
    SetStripX(TargetX(page_));
    ShowVisiblePages();
}

void SnapPager::NextScreen() {
    if (!dragging_) SetPage(std::min(page_ + 1, std::max(0, pageCount - 1)));
}

void SnapPager::PreviousScreen() {
    if (!dragging_) SetPage(std::max(page_ - 1, 0));
}

void SnapPager::BeginDrag(float pointerX) {
    if (!horizontal || !content || dragging_) return;
    dragging_ = true;
    dragStartPointer_ = pointerX;
    dragStartStrip_ = StripX();
}

void SnapPager::Drag(float pointerX) {
    if (!dragging_) return;
    float x = dragStartStrip_ + (pointerX - dragStartPointer_);
    // The strip moves left for later pages, so first is the greatest x and last the least; at a
    // rubberBand of 0.35, pulling 100 units past first moves the strip 35.
    float first = TargetX(0), last = TargetX(std::max(0, pageCount - 1));
    // Past an end the strip gives way only partly, so the player feels the edge.
    if (x > first) x = first + (x - first) * rubberBand;
    if (x < last) x = last + (x - last) * rubberBand;
    SetStripX(x);
}

void SnapPager::EndDrag() {
    if (!dragging_) return;
    dragging_ = false;
    SetPage(NearestPage());
}

bool SnapPager::Settled() const { return !dragging_ && content && std::fabs(StripX() - TargetX(page_)) <= snapEpsilon; }

float SnapPager::TargetX(int page) const { return -float(page) * pageWidth; }

int SnapPager::NearestPage() const {
    if (pageWidth <= 0) return page_;
    // At a width of 720 a strip at -1100 gives 1.53 and rounds to page 2.
    int nearest = int(std::lround(-StripX() / pageWidth));
    return std::clamp(nearest, 0, std::max(0, pageCount - 1));
}

void SnapPager::SetPage(int page) {
    if (page == page_) return;
    page_ = page;
    if (onPageChange) onPageChange(page_);
}

float SnapPager::StripX() const { return content ? content->anchoredPosition.x : 0.0f; }

void SnapPager::SetStripX(float x) {
    if (content) content->anchoredPosition.x = x;
}
