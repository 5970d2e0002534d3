/*
 * Names a play mode; any value but Challenge reads "Normal".
 */
#include "game/data/ModePlay.h"

const char* ModePlayName(ModePlay mode) { return mode == ModePlay::Challenge ? "Challenge" : "Normal"; }
