#include "game/data/GameManager.h"

#include "engine/Advertising.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SkeletonAnimation.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundName.h"
#include "game/data/ContentFolder.h"
#include "game/data/ContentTables.h"
#include "game/data/Keys.h"
#include "game/play/ControlGame.h"
#include "game/screens/UI.h"
#include "game/screens/UIBackGround.h"
#include "game/screens/UIGamePlay.h"
#include "game/screens/UIHome.h"
#include "game/shop/UIShop.h"

void GameManager::Awake() {
    if (ins) {
        gameObject().scene().Destroy(&gameObject());
        return;
    }
    gameObject().scene().DontDestroyOnLoad(&gameObject());
    ins = this;
    ReadLevel();
    LoadKnife();
}

void GameManager::Start() {
    LoadItems();
    LoadChall();
    LoadIven();
    AddApple(0);
    for (int i = 0; i < countDola && i < int(imageDola.size()); ++i)
        if (imageDola[i]) imageDola[i]->SetActive(true);
    highScore = engine().prefs().GetInt(Keys::HighScore, 0);
    highStage = engine().prefs().GetInt(Keys::HighStage, 1);
    if (UI::ins && UI::ins->home && idKnifeSelect >= 0 && idKnifeSelect < int(dataKnife.size()))
        UI::ins->home->ShowKnife(dataKnife[idKnifeSelect]->spriteKnife);
    engine().ads().ShowBanner();
}

void GameManager::OnDestroy() {
    if (ins == this) ins = nullptr;
}

void GameManager::Update() {
    if (debugKeys) RunDebugKeys();
}

void GameManager::RunDebugKeys() {
    const engine::Input& in = engine().input();
    if (in.KeyPressed(engine::Key::H) || in.KeyPressed(engine::Key::J)) {
        if (test) {
            test->ClearTrack(3);
            test->SetAnimation(3, "1", false);
        }
    } else if (in.KeyPressed(engine::Key::K)) {
        if (test) {
            test->ClearTrack(3);
            test->SetToSetupPose();
            test->SetAnimation(4, "0", false);
            test->SetSkin(std::to_string(indexSkin));
        }
    } else if (in.KeyPressed(engine::Key::E)) {
        if (ControlGame::ins) ControlGame::ins->UIRevive();
    }
}

void GameManager::AddApple(int amount) {
    countApple += amount;
    if (UI::ins && UI::ins->backGround && UI::ins->backGround->txtApple)
        UI::ins->backGround->txtApple->text = std::to_string(countApple);
    SaveIven();
}

void GameManager::UpdateScoreKnife() {
    scoreKnife += 1;
    if (scoreKnife > highScore) {
        highScore = scoreKnife;
        engine().prefs().SetInt(Keys::HighScore, highScore);
    }
    if (UI::ins && UI::ins->gamePlay && UI::ins->gamePlay->txtScoreKnife)
        UI::ins->gamePlay->txtScoreKnife->text = std::to_string(scoreKnife);
}

void GameManager::UnlockKnife(int id) {
    if (id < 0 || id >= int(dataKnife.size())) {
        engine::Log::Error("UnlockKnife: no knife " + std::to_string(id));
        return;
    }
    dataKnife[id]->isUnlock = true;
    if (AudioManager::instance) AudioManager::instance->Play(SoundName::Buy);
    if (UI::ins && UI::ins->shop) UI::ins->shop->UpdateShop(id);
    SaveKnifes();
}

bool GameManager::Roll(int recordIndex, int indexChange) const {
    if (recordIndex >= int(dataItem.size())) return false;
    return indexChange > 0 && indexChange <= dataItem[recordIndex]->ownedRate;
}

void GameManager::SecondsChange(int indexChange, const std::function<void(bool)>& action) {
    if (action) action(Roll(0, indexChange));
}

void GameManager::ExtraContinue(int indexChange, const std::function<void(bool)>& action) {
    if (action) action(Roll(1, indexChange));
}

void GameManager::DoubleExp(int indexChange, const std::function<void(bool)>& action) {
    if (action) action(Roll(5, indexChange));
}

// --- content import ---------------------------------------------------------------------
namespace {
std::optional<std::string> Table(const std::string& dir, const std::string& name) {
    return ContentFolder::LoadText(dir, name);  // logs a missing table itself
}
}  // namespace

void GameManager::ReadLevel() {
    if (auto text = Table(contentDir, "Level")) ContentTables::ReadLevel(*text, dataLevel);
}
void GameManager::ReadKnife() {
    if (auto text = Table(contentDir, "DataKnife"))
        ContentTables::ReadKnife(*text, dataKnife, KnifeSprites, KnifeShadowSprites);
}
void GameManager::ReadBoss() {
    if (auto text = Table(contentDir, "DataBoss")) ContentTables::ReadBoss(*text, dataBosses);
}
void GameManager::ReadStage() {
    if (auto text = Table(contentDir, "DataTarget")) ContentTables::ReadStage(*text, dataTarget);
}
void GameManager::GetSpriteShadow() { ContentTables::GetSpriteShadow(dataBosses, spriteShadow); }

// --- progress files: written by the save system ------------------------------------------
void GameManager::LoadKnife() {}
void GameManager::LoadItems() {}
void GameManager::LoadChall() {}
void GameManager::LoadIven() {}
void GameManager::SaveKnifes() {}
void GameManager::SaveItems() {}
void GameManager::SaveChallenge() {}
void GameManager::SaveIven() {}
void GameManager::ResetData() {}
