/*
 * Each Scroll pass measures the pages, picks the nearest and eases panel one step towards it, so
 * the strip settles over many frames. Start has to run first: it sizes the distance arrays and
 * caches the rectangles that Scroll indexes.
 */
#include "game/shop/ScrollSnapHorizontal.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"

void ScrollSnapHorizontal::Start() {
    btnLenght = int(image.size());
    distance.assign(image.size(), 0.0f);
    distReposition.assign(image.size(), 0.0f);
    rects_.clear();
    for (engine::GameObject* obj : image) rects_.push_back(obj->GetComponent<engine::RectTransform>());
    StartItem();
}

void ScrollSnapHorizontal::StartItem() {
    // Page 1 belongs at x 0, so a startButton of 3 with a btnDistance of 300 puts panel at -600.
    if (panel) panel->anchoredPosition = {float((startButton - 1) * -btnDistance), 0.0f};
}

void ScrollSnapHorizontal::Scroll() {
    if (image.empty() || rects_.size() != image.size() || !center || !panel) return;
    float centreX = center->CanvasRect().pivotPoint.x;
    for (size_t i = 0; i < rects_.size(); ++i) {
        float d = centreX - rects_[i]->CanvasRect().pivotPoint.x;
        distReposition[i] = d;
        distance[i] = std::fabs(d);
        if (!loop) continue;
        float cycle = float(btnDistance * btnLenght);
        if (d > distanceLoop) {
            leftNum = int(i);
            rects_[i]->anchoredPosition.x += cycle;
        } else if (d < -distanceLoop) {
            rightNum = int(i);
            rects_[i]->anchoredPosition.x -= cycle;
        }
    }
    // On a tie the later page wins.
    size_t n = 0;
    for (size_t i = 1; i < distance.size(); ++i)
        if (distance[i] <= distance[n]) n = i;
    minButtonNum = int(n);
    if (!dragging) LerpToImage(-rects_[n]->anchoredPosition.x);
}

float ScrollSnapHorizontal::EasedX(float position) const {
    // Clamping t stops a long frame from overshooting: 0.2 s at a speedLerp of 10 gives 2, cut to
    // 1, which lands on the target.
    float t = engine::Clamp01(float(engine().deltaTime()) * speedLerp);
    return engine::Lerp(panel->anchoredPosition.x, position, t);
}

void ScrollSnapHorizontal::LerpToImage(float position) {
    if (panel) panel->anchoredPosition.x = EasedX(position);
}

// Moves nothing: it works out the next easing step and sets showMinButton once that step's size is
// within one unit of position's.
void ScrollSnapHorizontal::CenterImage(float position) {
    if (!panel) return;
    float eased = EasedX(position);
    if (std::fabs(std::fabs(eased) - std::fabs(position)) <= 1.0f && !showMinButton) showMinButton = true;
}
