#include "game/shop/SnapPager.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"

void SnapPager::Start() { GoToScreen(startingScreen); }

void SnapPager::Update() {
    if (dragging_ || !content) return;
    float target = TargetX(page_);
    float x = StripX();
    if (std::fabs(target - x) <= snapEpsilon) {
        SetStripX(target);
        return;
    }
    SetStripX(engine::Lerp(x, target, engine::Clamp01(float(engine().deltaTime()) * easeRatePerSecond)));
}

void SnapPager::GoToScreen(int page) {
    dragging_ = false;
    SetPage(std::clamp(page, 0, std::max(0, pageCount - 1)));
    SetStripX(TargetX(page_));
}

void SnapPager::NextScreen() {
    if (!dragging_) SetPage(std::min(page_ + 1, std::max(0, pageCount - 1)));
}

void SnapPager::PreviousScreen() {
    if (!dragging_) SetPage(std::max(page_ - 1, 0));
}

void SnapPager::BeginDrag(float pointerX) {
    if (!horizontal || !content) return;
    dragging_ = true;
    dragStartPointer_ = pointerX;
    dragStartStrip_ = StripX();
}

void SnapPager::Drag(float pointerX) {
    if (!dragging_) return;
    float x = dragStartStrip_ + (pointerX - dragStartPointer_);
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
