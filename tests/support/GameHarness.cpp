/*
 * Builds the game's scene on a headless host and steps it tick by tick, so a test acts through
 * queued presses, drags and keys and then reads the state they led to. The constructor settles the
 * data folder, makes the host on it and builds the scene, which the other methods rely on. Input
 * methods queue their event for the coming tick and run it before returning. Game state is reached
 * through the game's `ins` pointers and is not kept here.
 */
#include "support/GameHarness.h"

#include <stdexcept>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputGuard.h"
#include "engine/Log.h"
#include "engine/UILayer.h"
#include "game/data/GameManager.h"
#include "game/play/ControlGame.h"
#include "game/play/ControlKnife.h"
#include "game/scene/GameScene.h"
#include "game/screens/PopupUI.h"
#include "game/screens/UI.h"
#include "game/target/ControlTarget.h"

namespace testsupport {

std::string GameHarness::ShippedContent() { return WHIRLWOOD_SOURCE_CONTENT_DIR; }

GameHarness::GameHarness(std::uint64_t seed, const std::string& dataDir, const std::string& contentDir,
                         std::optional<engine::DateTime> clockStart, bool canQuit,
                         const std::function<void(engine::EngineServices&)>& wrapServices) {
    // A temporary folder belongs to the harness and goes with it; a given one is only named, so a
    // second harness can start on what the first one saved.
    if (dataDir.empty()) {
        temp_ = std::make_unique<TempDir>();
        dataDir_ = temp_->path();
    } else {
        dataDir_ = dataDir;
    }
    host_ = std::make_unique<backend::HeadlessHost>(dataDir_, seed, wrapServices);
    if (clockStart) host_->clock().Set(*clockStart);
    GameScene::Options options;
    options.contentDir = contentDir.empty() ? ShippedContent() : contentDir;
    options.debugKeys = true;
    options.canQuit = canQuit;
    std::string error;
    // A throw here skips the destructor below, but the members already made are still released.
    if (!GameScene::Build(host_->engine(), options, error)) throw std::runtime_error("scene: " + error);
}

// The host goes before the temporary folder it works in.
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
    // Remembered before the press, because `knifeSpawn` may already point to the next knife when
    // this one lands; that change also ends the wait.
    ControlKnife* knife = game().knifeSpawn;
    Press();
    RunUntil([&] { return knife->isPlugin || game().gameStatus != GameStatus::Play || game().knifeSpawn != knife; },
             maxTicks);
    Run(1);
}

bool GameHarness::Tap(const std::string& buttonName) {
    engine::Vec2 centre{};
    bool covered = false;
    if (!host_->ButtonCentre(buttonName, centre, covered)) return false;
    host_->PressNext(centre);
    host_->Tick();
    return true;
}

void GameHarness::WaitForGuards() {
    auto holding = [this] {
        bool any = false;
        engine().scene().ForEachActiveComponent([&](engine::Component& c) {
            if (auto* guard = dynamic_cast<engine::InputGuard*>(&c); guard && guard->Holding()) any = true;
        });
        return any;
    };
    // The check comes before the tick, so nothing runs when no guard is holding.
    for (int i = 0; i < 60 && holding(); ++i) host_->Tick();
}

void GameHarness::Drag(engine::Vec2 from, engine::Vec2 to, int ticks) {
    host_->DragAt(host_->nextTick(), from, to, ticks);
    // One tick more than the drag's length, to count both ends: a drag over 5 ticks runs 6.
    host_->RunTicks(ticks + 1);
}

void GameHarness::Key(engine::Key key) {
    host_->KeyNext(key);
    host_->Tick();
}

MenuUI GameHarness::Screen() const { return UI::ins ? UI::ins->current : MenuUI::None; }
MenuPopup GameHarness::Popup() const { return PopupUI::ins ? PopupUI::ins->OpenPopup() : MenuPopup::None; }

std::vector<std::string> GameHarness::Buttons() {
    std::vector<std::string> names;
    for (const engine::ButtonSpot& s : engine::TopLayerButtons(engine())) names.push_back(s.button->gameObject().name);
    return names;
}

int GameHarness::StuckKnives() {
    ControlTarget* target = game().target;
    if (!target) return 0;
    int n = 0;
    // Looks at direct children only, and skips inactive knives and those not stuck yet.
    for (engine::Transform* child : target->transform().children())
        if (auto* k = child->gameObject().GetComponent<ControlKnife>(); k && k->isPlugin && child->gameObject().activeSelf())
            ++n;
    return n;
}

}  // namespace testsupport
