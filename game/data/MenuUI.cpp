/*
 * Gives a screen value the spelling of its enumerator; a stored number that matches no screen
 * passes through the switch and comes back as "?".
 */
#include "game/data/MenuUI.h"

const char* MenuUIName(MenuUI menu) {
    switch (menu) {
        case MenuUI::None: return "None";
        case MenuUI::Home: return "Home";
        case MenuUI::GamePlay: return "GamePlay";
        case MenuUI::EndGame: return "EndGame";
        case MenuUI::Power: return "Power";
        case MenuUI::Shop: return "Shop";
        case MenuUI::Chest: return "Chest";
        case MenuUI::Challenge: return "Challenge";
        case MenuUI::Records: return "Records";
    }
    return "?";
}
