#include "game/screens/UIHome.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/data/GameManager.h"
#include "game/play/ControlGame.h"
#include "game/screens/UI.h"

void UIHome::Show(bool value) {
    ControlUI::Show(value);
    if (!value || !txtBest) return;
    GameManager* gm = GameManager::ins;
    int best = gm ? gm->highScore : 0;
    int stage = gm ? gm->highStage : 1;
    txtBest->text = "BEST SCORE " + std::to_string(best) + "\nBEST STAGE " + std::to_string(stage);
}

void UIHome::ShowKnife(const std::string& spriteName) {
    if (imageKnife) imageKnife->sprite = engine().sprites().Find(spriteName);
}

void UIHome::Update() {
    const engine::Input& in = engine().input();
    if (in.KeyPressed(engine::Key::Space) || in.KeyPressed(engine::Key::Enter)) PlayGame();
}

void UIHome::PlayGame() {
    if (UI::ins) UI::ins->Click();
    CancelInvoke("PlayGame");  // a tap and a key on the same tick start one run
    Invoke("PlayGame", startDelaySeconds, [] {
        ControlGame::ins->modePlay = ModePlay::Normal;
        ControlGame::ins->RestartGame();
    });
}
