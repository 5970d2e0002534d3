#include "support/GameHarness.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/data/GameManager.h"
#include "game/play/ControlGame.h"
#include "game/play/ControlKnife.h"
#include "game/scene/GameScene.h"
#include "game/target/ControlTarget.h"

namespace testsupport {

std::string GameHarness::ShippedContent() { return WHIRLWOOD_SOURCE_CONTENT_DIR; }

GameHarness::GameHarness(std::uint64_t seed, const std::string& dataDir, const std::string& contentDir,
                         std::optional<engine::DateTime> clockStart) {
    if (dataDir.empty()) {
        temp_ = std::make_unique<TempDir>();
        dataDir_ = temp_->path();
    } else {
        dataDir_ = dataDir;
    }
    host_ = std::make_unique<backend::HeadlessHost>(dataDir_, seed);
    if (clockStart) host_->clock().Set(*clockStart);
    GameScene::Options options;
    options.contentDir = contentDir.empty() ? ShippedContent() : contentDir;
    options.debugKeys = true;
    std::string error;
    if (!GameScene::Build(host_->engine(), options, error)) throw std::runtime_error("scene: " + error);
}

GameHarness::~GameHarness() { host_.reset(); }

ControlGame& GameHarness::game() { return *ControlGame::ins; }
GameManager& GameHarness::manager() { return *GameManager::ins; }

void GameHarness::StartRun() {
    host_->Tick();
    game().modePlay = ModePlay::Normal;
    game().RestartGame();
    host_->RunTicks(12);  // the target pops in, the knife slides up
}

void GameHarness::Press() {
    host_->PressNext();
    host_->Tick();
}

void GameHarness::ThrowAndSettle(int maxTicks) {
    ControlKnife* knife = game().knifeSpawn;
    Press();
    RunUntil([&] { return knife->isPlugin || game().gameStatus != GameStatus::Play || game().knifeSpawn != knife; },
             maxTicks);
    Run(1);
}

int GameHarness::StuckKnives() {
    ControlTarget* target = game().target;
    if (!target) return 0;
    int n = 0;
    for (engine::Transform* child : target->transform().children())
        if (auto* k = child->gameObject().GetComponent<ControlKnife>(); k && k->isPlugin && child->gameObject().activeSelf())
            ++n;
    return n;
}

}  // namespace testsupport
