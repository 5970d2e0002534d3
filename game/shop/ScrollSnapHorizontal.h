#pragma once
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// A looping snap pager that runs by itself each frame: it places the strip on its start
// page, measures every page against the centre marker, moves a page that drifted past
// distanceLoop by one whole cycle (loop mode) and, unless a drag is on, eases the strip
// towards the page nearest the centre.
class ScrollSnapHorizontal : public engine::Component {
public:
    engine::RectTransform* panel = nullptr;
    engine::RectTransform* center = nullptr;
    std::vector<engine::GameObject*> image;  // the pages, each with a RectTransform
    std::vector<float> distReposition;
    std::vector<float> distance;
    int btnDistance = 0;   // page spacing, anchored units
    int minButtonNum = 0;
    int leftNum = 0;       // page last moved to the right end
    int rightNum = 0;      // page last moved to the left end
    int startButton = 1;   // counted from 1
    int btnLenght = 0;
    bool loop = false;
    bool dragging = false;
    bool showMinButton = false;
    float distanceLoop = 0;
    float speedLerp = 0;

    void Start() override;
    void Update() override { Scroll(); }
    void Scroll();
    void StartItem();
    void LerpToImage(float position);
    void CenterImage(float position);
    void StartDrag() {
        dragging = true;
        showMinButton = false;
    }
    void EndDrag() { dragging = false; }

private:
    float EasedX(float position) const;
    std::vector<engine::RectTransform*> rects_;  // image's rectangles, found once
};
