/*
 * Fits the background to the camera's view once, on Awake. A view 6 units wide over a sprite 3
 * wide gives scaleX 2; without a camera or sprite, scaleX keeps its default of 1.
 */
#include "game/play/ScaleBG.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"

void ScaleBG::Awake() {
    if (!camera || !background || !background->sprite) {
        engine::Log::Error("ScaleBG: the scene gives no camera or background sprite");
        return;
    }
    float h = camera->VisibleHeight();
    float w = h * camera->aspect;
    engine::Vec2 s = background->sprite->WorldSize();
    scaleX = w / s.x;
    transform().SetPosition({0, 0, 0});
    transform().localScale = {w / s.x, h / s.y, 1};
}
