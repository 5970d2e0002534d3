/*
 * Sets a button's face to its resting or sunk position every frame, from the pointer and the last
 * click.
 */
#include "game/screens/ButtonFeel.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

void ButtonFeel::Update() {
    if (!button || !face) return;
    const engine::Input& in = engine().input();
    bool held = false;
    if (in.PointerHeld()) {
        auto* rt = button->gameObject().GetComponent<engine::RectTransform>();
        held = rt && rt->CanvasRect().Contains(in.PointerCanvas(), rt->pivot);
    }
    std::uint64_t clicked = button->lastClickTick();
    // Tick 0 means no click yet. At 60 ticks a second, 0.12 seconds keeps the face down through
    // the seventh tick.
    bool recent = clicked > 0 && double(engine().tickCount() - clicked) * engine().deltaTime() < pressSeconds;
    bool down = (held || recent) && button->interactable;
    face->anchoredPosition = {restPosition.x, restPosition.y - (down ? sinkUnits : 0)};
}

void ButtonFeel::OnDisable() {
    if (face) face->anchoredPosition = restPosition;
}
