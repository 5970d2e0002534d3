#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// A horizontal strip of equal-width pages that snaps: while dragged the strip follows the
// pointer (with a rubber band past either end), once released it eases to the page nearest
// the view and reports a change of page. Page p is shown when the strip's anchored x is
// -p * pageWidth. It reads the pointer itself: a press inside the viewport that moves
// further than dragThreshold becomes a drag. Pages outside the viewport are switched off,
// so the keyboard focus and clicks reach only what the player sees.
class SnapPager : public engine::Component {
public:
    engine::RectTransform* content = nullptr;   // the strip it moves
    engine::RectTransform* viewport = nullptr;  // where drags start and pages show; null: anywhere
    std::vector<engine::GameObject*> pages;     // the strip's pages, in order
    float dragThreshold = 12.0f;                // canvas units a press moves before it drags
    float pageWidth = 720.0f;                  // canvas units
    int pageCount = 1;
    int startingScreen = 0;         // page shown when the pager starts
    float easeRatePerSecond = 14.0f;
    float rubberBand = 0.35f;       // share of a drag past the first or last page that moves the strip
    float snapEpsilon = 0.5f;       // canvas units from the target that count as arrived
    bool horizontal = true;         // false: drags are ignored (the strip still settles)
    std::function<void(int page)> onPageChange;
    // A press that began in the viewport has ended: dragged tells whether it became a drag.
    std::function<void(bool dragged)> onPressEnd;

    void Start() override;
    void Update() override;

    int CurrentPage() const { return page_; }
    // Jumps to the page at once and reports it if it changed.
    void GoToScreen(int page);
    // Eases to the next or previous page (stays at an end).
    void NextScreen();
    void PreviousScreen();

    // Pointer x in canvas units.
    void BeginDrag(float pointerX);
    void Drag(float pointerX);
    void EndDrag();
    bool Dragging() const { return dragging_; }
    bool Settled() const;

private:
    void ReadPointer();
    void ShowVisiblePages();
    float TargetX(int page) const;
    int NearestPage() const;
    void SetPage(int page);
    float StripX() const;
    void SetStripX(float x);

    int page_ = 0;
    bool dragging_ = false;
    bool pressed_ = false;  // a press began in the viewport and is still held
    float pressX_ = 0;
    float dragStartPointer_ = 0;
    float dragStartStrip_ = 0;
};
