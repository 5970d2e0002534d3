/*
 * Reads the preference on each call; a missing entry means full motion.
 */
#include "game/screens/Motion.h"

#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "game/data/Keys.h"

bool Motion::Reduced(engine::Engine& e) { return e.prefs().GetInt(Keys::ReducedMotion, 0) == 1; }
