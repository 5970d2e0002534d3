#include "game/screens/UI.h"

#include "game/audio/AudioManager.h"
#include "game/audio/SoundName.h"
#include "game/rewards/UIChallenge.h"
#include "game/rewards/UIChest.h"
#include "game/rewards/UIPowerUp.h"
#include "game/screens/UIEndGame.h"
#include "game/screens/UIGamePlay.h"
#include "game/screens/UIHome.h"
#include "game/screens/UIRecords.h"
#include "game/shop/UIShop.h"

void UI::Awake() { ins = this; }

void UI::OnDestroy() {
    if (ins == this) ins = nullptr;
}

void UI::Start() {
    if (home) home->ShowHome();
}

void UI::ChangeUI(MenuUI menu) {
    current = menu;
    // Every screen hears its Show, in the same order every time: the chosen one with
    // true (again, if it was already shown, so it refreshes), the others with false.
    auto show = [menu](ControlUI* screen, MenuUI which) {
        if (screen) screen->Show(menu == which);
    };
    show(gamePlay, MenuUI::GamePlay);
    show(home, MenuUI::Home);
    show(endGame, MenuUI::EndGame);
    show(powerUp, MenuUI::Power);
    show(shop, MenuUI::Shop);
    show(chest, MenuUI::Chest);
    show(challenge, MenuUI::Challenge);
    show(records, MenuUI::Records);
}

void UI::Click() {
    if (AudioManager::instance) AudioManager::instance->Play(SoundName::Click);
}

void UI::ShowLeaderBoard() {
    if (records) records->ShowRecords();
}
