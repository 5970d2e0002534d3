#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/headless/HeadlessHost.h"
#include "game/data/MenuPopup.h"
#include "game/data/MenuUI.h"
#include "support/TempDir.h"

class ControlGame;
class GameManager;
class ControlKnife;
class ControlTarget;

namespace testsupport {

// The real authored scene on the headless backend, with a fixed seed, a temporary data
// folder (or a given one, to test restarts) and the shipped content. Tests drive it as a
// player would.
class GameHarness {
public:
    // `clockStart` is the local time when the scene is built (the timed gift reads it then).
    // `wrapServices` may replace the engine's services before the scene is built (a store
    // that fails or kills the process at a chosen write).
    explicit GameHarness(std::uint64_t seed = 1, const std::string& dataDir = "", const std::string& contentDir = "",
                         std::optional<engine::DateTime> clockStart = std::nullopt, bool canQuit = true,
                         const std::function<void(engine::EngineServices&)>& wrapServices = {});
    ~GameHarness();

    backend::HeadlessHost& host() { return *host_; }
    engine::Engine& engine() { return host_->engine(); }
    const std::string& dataDir() const { return dataDir_; }
    ControlGame& game();
    GameManager& manager();

    // Runs the first tick (Start of every component) and starts a normal run the way the
    // home screen does.
    void StartRun();
    // Presses the screen on the next tick and runs it.
    void Press();
    void Run(int ticks) { host_->RunTicks(ticks); }
    void RunSeconds(double s) { host_->RunSeconds(s); }
    bool RunUntil(const std::function<bool()>& cond, int maxTicks) { return host_->RunUntil(cond, maxTicks); }

    // Presses the named button (object name or "Parent/Child" path) on the next tick and
    // runs it; false, with nothing pressed, when no active interactable button has it.
    // A button under a popup is pressed too, as a finger would: the popup takes it.
    bool Tap(const std::string& buttonName);
    // Runs until no freshly opened popup or screen still ignores presses (at most a
    // second), as a player who looks before tapping would.
    void WaitForGuards();
    // Drags over ticks ticks from one canvas point to another (720 x 1280 units, origin
    // at the centre) and runs them.
    void Drag(engine::Vec2 from, engine::Vec2 to, int ticks);
    // Presses a key on the next tick and runs it.
    void Key(engine::Key key);
    // What the player sees: the screen chosen, the popup on top ("None" when none) and
    // the top layer's buttons in reading order.
    MenuUI Screen() const;
    MenuPopup Popup() const;
    std::vector<std::string> Buttons();

    // Throws the ready knife and runs until it lands or fails (or maxTicks).
    void ThrowAndSettle(int maxTicks = 60);
    // Knives stuck in the current target.
    int StuckKnives();
    static std::string ShippedContent();

private:
    std::unique_ptr<TempDir> temp_;
    std::string dataDir_;
    std::unique_ptr<backend::HeadlessHost> host_;
};

}  // namespace testsupport
