#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/AutoPlayer.h"
#include "app/SessionRecorder.h"
#include "app/SessionReplay.h"
#include "engine/Engine.h"
#include "game/data/SaveRecords.h"

class RecordingAdvertising;
class RecordingClock;
struct GameOptions;

// What stands between a host and the engine for one session: a replay feeding recorded
// input, the bot adding its presses, and the recorder writing it all down. Both the headless
// runner and the window use it, so a session plays the same in either.
class SessionHooks {
public:
    // Sessions the window keeps in "<data>/replays", newest last.
    static constexpr int kKeptWindowSessions = 5;

    SessionHooks();
    ~SessionHooks();

    // Reads the session options. With --replay, `dataDir` becomes a private copy of the
    // recorded start data and `seed` the recorded seed. `recordFile` is where to record ("" for
    // nowhere). False with `error` when a file cannot be read or written.
    bool Prepare(const GameOptions& options, const std::string& contentDir, const std::string& recordFile,
                 std::string& dataDir, std::uint64_t& seed, std::string& error);

    // A bot playing on the player's own folder (no --data-dir, no replay) plays on a
    // private copy of it instead, so its runs never reach the player's records, lifetime
    // figures or levels; the copy goes with the hooks. False with `error` when it cannot
    // be made.
    bool KeepBotOffPlayerData(const GameOptions& options, std::string& dataDir, std::string& error);

    void WrapServices(engine::EngineServices& services);
    // NOTE: WHIRLWOOD_TEST_THROW_AT_TICK=N in the environment makes the game throw once it
    // has played N ticks, in either host, so that a test can watch the top-level error
    // handler at work (saves flushed, the crash report, exit 70). Only tests set it.
    static constexpr const char* kThrowAtTickVariable = "WHIRLWOOD_TEST_THROW_AT_TICK";
    void BeforeTick(engine::Engine& engine, engine::InputFrame& frame);
    void AfterTick();
    // Ends the recording. The private replay folder goes with the hooks, which must
    // therefore outlive the host that writes into it.
    void Finish();

    // A normal run that made the ten best gets its replay in the records folder (see
    // RunFile): on by default for a player's session, never for a replay or the bot.
    bool KeepsRuns() const { return keepRuns_; }

    // The number of ticks the replayed session ran, when replaying.
    std::optional<std::uint64_t> ReplayTicks() const;
    // The run a replayed run's file claims, when the replay is one.
    std::optional<RunClaim> ReplayedRun() const { return replay_ ? replay_->run() : std::nullopt; }
    AutoPlayer* bot() { return bot_.get(); }
    bool RecorderGood() const { return recorder_.Good(); }

    // A new file name under "<dataDir>/replays" for a window session, after removing the
    // oldest sessions beyond the kept number. "" when the folder cannot be made.
    static std::string NextWindowSessionFile(const std::string& dataDir);

private:
    void Attach(engine::Engine& engine);
    void StoreRun(engine::Engine& engine, const RunRecord& run);

    std::unique_ptr<SessionReplay> replay_;
    bool keepRuns_ = false;
    bool attached_ = false;
    std::uint64_t runBegan_ = 0;
    std::unique_ptr<AutoPlayer> bot_;
    SessionRecorder recorder_;
    std::unique_ptr<RecordingClock> recordingClock_;
    std::unique_ptr<RecordingAdvertising> recordingAds_;
    std::string privateDir_;
    std::uint64_t throwAtTick_ = 0;  // 0: never
};
