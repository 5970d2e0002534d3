#pragma once
#include <vector>

#include "engine/Component.h"

namespace engine {
class RectTransform;
}

// A looping snap pager driven from outside: every ScrollPage() call measures the pages
// against the centre marker, moves a page that drifted past distanceLoop by one whole
// cycle to the other end (loop mode), and, unless a drag is on, eases the strip one step
// towards the page nearest the centre. It has no frame tick of its own; it settles only
// while ScrollPage is called repeatedly (for example by a scroll view's value-changed event).
class HorizontallScroll : public engine::Component {
public:
    engine::RectTransform* centerRect = nullptr;
    engine::RectTransform* contents = nullptr;
    std::vector<engine::RectTransform*> page;  // needs at least one
    std::vector<float> distance;               // per page, |distReposition|
    std::vector<float> distReposition;         // per page, centre x minus page x (canvas units)
    float distanceLoop = 0;                    // canvas units
    float distancePage = 0;                    // anchored units
    float speedLerp = 0;                       // per second
    bool isLoop = false;
    bool isDragging = false;
    int countPage = 0;
    int numberPageMin = 0;

    void Start() override;
    void ScrollPage();
    void LerpToImage(float position);
    void BeginDrag() { isDragging = true; }
    void EndDrag() { isDragging = false; }
};
