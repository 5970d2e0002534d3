/*
 * Wires the player's and the level system's signals to the screens and sounds that react to them.
 * Connect stores each link in links_, so the listeners last as long as this component. A listener
 * captures nothing: it looks up its singleton when the event fires, and does nothing for a screen
 * that is not there.
 */
#include "game/scene/SceneLinks.h"

#include <string>

#include "engine/UIText.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundName.h"
#include "game/data/GameManager.h"
#include "game/data/LevelSystem.h"
#include "game/rewards/UIPowerUp.h"
#include "game/screens/UI.h"
#include "game/screens/UIBackGround.h"
#include "game/screens/UIGamePlay.h"
#include "game/screens/UIHome.h"
#include "game/shop/UIShop.h"

namespace {
void PlaySound(const std::string& name) {
    if (AudioManager::instance) AudioManager::instance->Play(name);
}
}  // namespace

// Call it once: a second call would append a second set of links, and each event would be answered
// twice.
void SceneLinks::Connect(GameManager& player, LevelSystem& levels) {
    links_.push_back(player.applesChanged.Connect([](int count) {
        if (UI::ins && UI::ins->backGround && UI::ins->backGround->txtApple)
            UI::ins->backGround->txtApple->text = std::to_string(count);
    }));
    links_.push_back(player.scoreChanged.Connect([](int score) {
        if (UI::ins && UI::ins->gamePlay && UI::ins->gamePlay->txtScoreKnife)
            UI::ins->gamePlay->txtScoreKnife->text = std::to_string(score);
    }));
    links_.push_back(player.knifeUnlocked.Connect([](int id) {
        PlaySound(SoundName::Buy);
        if (UI::ins && UI::ins->shop) UI::ins->shop->UpdateShop(id);
    }));
    // Refreshes the shop as an unlock does, but without the buying sound.
    links_.push_back(player.knifeOwned.Connect([](int id) {
        if (UI::ins && UI::ins->shop) UI::ins->shop->UpdateShop(id);
    }));
    links_.push_back(player.knifeSelected.Connect([](const std::string& sprite) {
        if (UI::ins && UI::ins->home) UI::ins->home->ShowKnife(sprite);
    }));
    links_.push_back(levels.expFilling.Connect([] { PlaySound(SoundName::ExpFill); }));
    links_.push_back(levels.expDoubled.Connect([] { PlaySound(SoundName::DoubleExp); }));
    links_.push_back(levels.levelGained.Connect([] { PlaySound(SoundName::LevelUp); }));
    links_.push_back(levels.powerUpsChanged.Connect([] {
        if (UI::ins && UI::ins->powerUp) UI::ins->powerUp->InitItem();
    }));
}
