#include "game/screens/EntryMotion.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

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
    switch (kind) {
        case Kind::Pop:
            transform().localScale = {popFrom, popFrom, 1};
            tweens.Scale(transform(), {1, 1, 1}, seconds).SetEase(engine::Ease::OutBack);
            break;
        case Kind::Rise:
        case Kind::Drop: {
            float from = kind == Kind::Rise ? -distanceUnits : distanceUnits;
            rt->anchoredPosition = {rest_.x, rest_.y + from};
            tweens.MoveAnchored(*rt, rest_, seconds).SetEase(engine::Ease::OutCubic);
            break;
        }
    }
}
