#include "game/screens/UI.h"

#include "game/audio/AudioManager.h"
#include "game/audio/SoundName.h"
#include "game/rewards/UIChest.h"
#include "game/screens/UIEndGame.h"
#include "game/screens/UIGamePlay.h"
#include "game/screens/UIHome.h"
#include "game/rewards/UIPowerUp.h"
#include "game/shop/UIShop.h"

void UI::Awake() { ins = this; }

void UI::OnDestroy() {
    if (ins == this) ins = nullptr;
}

void UI::Start() { ChangeUI(MenuUI::Home); }

void UI::ChangeUI(MenuUI menu) {
    current = menu;
    // Hide first, then show, so a screen's Show sees the others already gone.
    if (home && menu != MenuUI::Home) home->Show(false);
    if (gamePlay && menu != MenuUI::GamePlay) gamePlay->Show(false);
    if (endGame && menu != MenuUI::EndGame) endGame->Show(false);
    if (powerUp && menu != MenuUI::Power) powerUp->Show(false);
    if (chest && menu != MenuUI::Chest) chest->Show(false);
    if (shop && menu != MenuUI::Shop) shop->Show(false);
    switch (menu) {
        case MenuUI::Home: if (home) home->Show(true); break;
        case MenuUI::GamePlay: if (gamePlay) gamePlay->Show(true); break;
        case MenuUI::EndGame: if (endGame) endGame->Show(true); break;
        case MenuUI::Power: if (powerUp) powerUp->Show(true); break;
        case MenuUI::Chest: if (chest) chest->Show(true); break;
        case MenuUI::Shop: if (shop) shop->Show(true); break;
        default: break;
    }
}

void UI::Click() {
    if (AudioManager::instance) AudioManager::instance->Play(SoundName::Click);
}
