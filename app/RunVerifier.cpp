/*
 * Plays a run's file again on a headless host and checks its claimed score and stage. The session
 * hooks load the file and supply the seed, a private data folder and the recorded clock and
 * adverts; a record book callback catches the run that ends in the claimed last tick. The hooks
 * are declared before the host, so the host is destroyed first and can still write to the folder
 * the hooks delete.
 */
#include "app/RunVerifier.h"

#include <iostream>
#include <optional>

#include "app/GameOptions.h"
#include "app/SessionHooks.h"
#include "backend/headless/HeadlessHost.h"
#include "engine/Log.h"
#include "game/data/RecordBook.h"

namespace {

int Refuse(const std::string& message) {
    std::cerr << "whirlwood: " << message << "\n";
    return 1;
}

}  // namespace

int RunVerifier::Run(const std::string& file, const GameScene::Options& sceneOptions) {
    GameOptions o;
    o.headless = true;
    o.replayFile = file;
    SessionHooks session;
    std::string dataDir, error;
    std::uint64_t seed = 1;
    if (!session.Prepare(o, sceneOptions.contentDir, "", dataDir, seed, error)) return Refuse(error);
    // ReplayedRun is empty for a plain session file, which has no claim to compare with.
    if (!session.ReplayedRun()) return Refuse(file + " is a whole session, not a run's file (.wwrun)");
    const RunClaim claim = *session.ReplayedRun();
    backend::HeadlessHost host(dataDir, seed, [&](engine::EngineServices& s) { session.WrapServices(s); });
    if (!GameScene::Build(host.engine(), sceneOptions, error)) return Refuse(error);
    // The run that ends in the file's last tick is the one it claims.
    std::optional<RunRecord> reached;
    if (RecordBook::ins)
        RecordBook::ins->onRunRecorded = [&](const RunRecord& run, int) {
            // SessionHooks::StoreRun took lastTick from the same counter inside the same callback,
            // so the two must be exactly equal; runs that end earlier in the session are passed
            // over.
            if (host.engine().tickCount() == claim.lastTick) reached = run;
        };
    host.SetInputFilter([&](engine::InputFrame& frame) { session.BeforeTick(host.engine(), frame); });
    // The game's own chatter is not the answer; its warnings and errors still show.
    const engine::LogLevel console = engine::Log::ConsoleLevel();
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    while (host.engine().tickCount() < claim.lastTick) {
        const std::uint64_t before = host.engine().tickCount();
        host.Tick();
        session.AfterTick();
        engine::Log::TakeLines();
        if (host.engine().tickCount() == before) break;  // held behind an advert for good
    }
    engine::Log::SetConsoleLevel(console);
    if (!reached) {
        std::cout << "the run does not end where " << file << " says (tick " << claim.lastTick
                  << "): it does not play the same here\n";
        return 1;
    }
    // Knife and date are not compared: only score and stage decide the result.
    const bool same = reached->score == claim.score && reached->stage == claim.stage;
    std::cout << "score " << reached->score << ", stage " << reached->stage;
    if (same) std::cout << ": as the file claims\n";
    else std::cout << ": the file claims score " << claim.score << ", stage " << claim.stage << "\n";
    return same ? 0 : 1;
}
