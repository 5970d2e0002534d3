/*
 * Closes the popup by hiding it through the inherited Show.
 */
#include "game/rewards/PopupUnlockKnife.h"

void PopupUnlockKnife::NoThanks() { Show(false); }
