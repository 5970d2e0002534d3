/*
 * Gives a popup value the spelling of its enumerator; a number outside the enumeration passes
 * through the switch and comes back as "?".
 */
#include "game/data/MenuPopup.h"

const char* MenuPopupName(MenuPopup popup) {
    switch (popup) {
        case MenuPopup::None: return "None";
        case MenuPopup::Exp: return "Exp";
        case MenuPopup::Setting: return "Setting";
        case MenuPopup::Revive: return "Revive";
        case MenuPopup::UnlockKnife: return "UnlockKnife";
        case MenuPopup::NextChallenge: return "NextChallenge";
        case MenuPopup::Gift: return "Gift";
    }
    return "?";
}
