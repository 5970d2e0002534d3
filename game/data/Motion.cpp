/*
 * Scales a transform over time or, under reduced motion, at once, with an empty tween keeping the
 * wait.
 */
#include "game/data/Motion.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Transform.h"
#include "game/data/Keys.h"

engine::Tween Motion::Scale(engine::Engine& e, engine::Transform& t, engine::Vec3 to, float seconds) {
    if (!Reduced(e)) return e.tweens().Scale(t, to, seconds);
    t.localScale = to;
    return e.tweens().Add(&t.gameObject(), seconds, [](float) {});
}

// A preference never set counts as full motion.
bool Motion::Reduced(engine::Engine& e) { return e.prefs().GetInt(Keys::ReducedMotion, 0) == 1; }
