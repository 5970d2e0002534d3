/*
 * Plays an entrance whenever the object is enabled, towards the place it had in Awake. Pop
 * animates the scale, while Rise and Drop animate the position. With reduced motion all three
 * become a short fade in place.
 */
#include "game/screens/EntryMotion.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/CanvasGroup.h"
#include "game/data/Motion.h"

// The resting place is read once, before OnEnable first moves the panel; read later, it could be a
// point halfway through a slide.
void EntryMotion::Awake() {
    if (auto* rt = gameObject().GetComponent<engine::RectTransform>()) {
        rest_ = rt->anchoredPosition;
        rested_ = true;
    }
}

void EntryMotion::OnEnable() {
    auto* rt = gameObject().GetComponent<engine::RectTransform>();
    if (!rt || !rested_) return;
    engine::TweenManager& tweens = engine().tweens();
    if (Motion::Reduced(engine())) {
        // In place at once, faded in briefly.
        transform().localScale = {1, 1, 1};
        rt->anchoredPosition = rest_;
        auto* group = gameObject().GetComponent<engine::CanvasGroup>();
        if (!group) group = gameObject().AddComponent<engine::CanvasGroup>();
        group->alpha = 0;
        // The fade never outlasts the entrance it replaces: min(0.28, 0.2) gives 0.2 seconds with
        // the default length.
        tweens.Fade(*group, 1, std::min(seconds, Motion::kFadeSeconds));
        return;
    }
    switch (kind) {
        case Kind::Pop:
            transform().localScale = {popFrom, popFrom, 1};
            tweens.Scale(transform(), {1, 1, 1}, seconds).SetEase(engine::Ease::OutBack);
            break;
        case Kind::Rise:
        case Kind::Drop: {
            // With a rest height of 0 and 160 units, a Rise starts at -160 and a Drop at 160.
            float from = kind == Kind::Rise ? -distanceUnits : distanceUnits;
            rt->anchoredPosition = {rest_.x, rest_.y + from};
            tweens.MoveAnchored(*rt, rest_, seconds).SetEase(engine::Ease::OutCubic);
            break;
        }
    }
}
