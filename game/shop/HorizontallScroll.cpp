#include "game/shop/HorizontallScroll.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"

void HorizontallScroll::Start() {
    distReposition.assign(page.size(), 0.0f);
    distance.assign(page.size(), 0.0f);
}

void HorizontallScroll::ScrollPage() {
    if (page.empty() || !centerRect || !contents) return;
    float centreX = centerRect->CanvasRect().pivotPoint.x;
    for (size_t i = 0; i < page.size(); ++i) {
        float d = centreX - page[i]->CanvasRect().pivotPoint.x;
        distReposition[i] = d;
        distance[i] = std::fabs(d);
        if (!isLoop) continue;
        float cycle = distancePage * float(countPage);
        if (d > distanceLoop) page[i]->anchoredPosition.x += cycle;
        else if (d < -distanceLoop) page[i]->anchoredPosition.x -= cycle;
    }
    // On a tie the later page wins.
    size_t n = 0;
    for (size_t i = 1; i < distance.size(); ++i)
        if (distance[i] <= distance[n]) n = i;
    numberPageMin = int(n);
    if (isDragging) return;
    // Two steps: towards the page's place in the first cycle, then to where the loop put
    // it; without a loop move both aim at the same point.
    LerpToImage(-distancePage * float(n));
    LerpToImage(-page[n]->anchoredPosition.x);
}

void HorizontallScroll::LerpToImage(float position) {
    float t = engine::Clamp01(float(engine().deltaTime()) * speedLerp);
    contents->anchoredPosition.x = engine::Lerp(contents->anchoredPosition.x, position, t);
}
