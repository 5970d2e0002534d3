/*
 * Leads back to the home screen, or does nothing while that screen is not set.
 */
#include "game/rewards/PopupWinChallenge.h"

#include "game/screens/UI.h"
#include "game/screens/UIHome.h"

void PopupWinChallenge::Home() {
    if (UI::ins && UI::ins->home) UI::ins->home->ShowHome();
}
