#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "app/SessionHooks.h"
#include "engine/KeyBindings.h"
#include "game/data/RunFile.h"

// A run's file being watched: its session played again on a private copy of its start data,
// steered by the watcher through the bar (UIWatchBar): play / pause, 1x / 2x / 4x, skip
// ahead, export, back. The ticks before the run (the session's start up to the run's first
// tick) go by at once, unseen; the watch stops a moment after the run's last tick.
class WatchSession {
public:
    static constexpr int kCatchUpTicksPerTick = 1200;  // 20 s of game a window tick, before the run
    static constexpr int kSkipSeconds = 10;
    // After the run's last tick the game goes on a little with no input, so the watcher
    // sees how it ended (the end screen comes up) rather than the tap that ended it.
    static constexpr int kEpilogueTicks = 150;

    // False with `error` when the file is not a run's file that plays here.
    bool Prepare(const std::string& file, const std::string& contentDir, std::string& dataDir, std::uint64_t& seed,
                 std::string& error);
    void WrapServices(engine::EngineServices& s) { hooks_.WrapServices(s); }

    // The window's tick: its own input steers the watch; the number of game ticks to run.
    int Pace(engine::Engine& engine, const engine::InputFrame& window);
    // Before each game tick: the recorded input, never the watcher's.
    void BeforeTick(engine::Engine& engine, engine::InputFrame& frame) {
        frame = {};
        hooks_.BeforeTick(engine, frame);
    }
    void AfterTick() { hooks_.AfterTick(); }

    bool backAsked() const { return back_; }
    // The last tick the watch plays.
    std::uint64_t finalTick() const { return claim_.lastTick + kEpilogueTicks; }
    const RunClaim& claim() const { return claim_; }
    const std::string& file() const { return file_; }
    // Writes the run's file where the player can take it; the line to show. Set by the
    // platform (a folder on the desktop, a download in the browser).
    std::function<std::string(const std::string& file, const RunClaim& claim)> exportRun;

private:
    void Steer(const engine::KeyBindings& keys, const engine::InputFrame& window);
    void Present(engine::Engine& engine);

    SessionHooks hooks_;
    RunClaim claim_;
    std::string file_;
    int speed_ = 1;
    bool playing_ = true;
    bool back_ = false;
    bool presented_ = false;
    int skipTicks_ = 0;
    int noticeTicks_ = 0;
};
