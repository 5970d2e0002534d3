/*
 * Restarts a notice's flight each time it is enabled. Reduced motion drops the pop but keeps the
 * rise.
 */
#include "game/screens/NoticeFloat.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "game/data/Motion.h"

void NoticeFloat::OnEnable() {
    auto* rt = gameObject().GetComponent<engine::RectTransform>();
    if (!rt) return;
    // A pooled notice comes back where its last flight ended, so the start is set again.
    rt->anchoredPosition = {0, startY};
    if (Motion::Reduced(engine())) {
        transform().localScale = {1, 1, 1};
    } else {
        transform().localScale = {0.6f, 0.6f, 1};
        engine().tweens().Scale(transform(), {1, 1, 1}, 0.15f);
    }
    // The same length as PopupUI::kNotEnoughSeconds; change the two together.
    engine().tweens().MoveAnchored(*rt, {0, startY + riseUnits}, 0.667f);
}
