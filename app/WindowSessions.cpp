/*
 * Fills the host's run options for one session after another in the same window, either the
 * player's game or a watched run. The options hold callbacks into this object and into the
 * session's own hooks, so both must live as long as the host may call them. A request to switch is
 * only noted when it is made; the host's nextSession call acts on it and parks the old session,
 * and its sessionEnded call destroys that one. A switch that fails puts the old session back.
 */
#include "app/WindowSessions.h"

#ifdef WHIRLWOOD_HAS_SDL
#include "app/RunExport.h"
#ifdef __EMSCRIPTEN__
#include "backend/web/WebDownload.h"
#endif
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/data/TextTable.h"
#include "game/screens/UI.h"
#include "game/screens/UIRecords.h"

namespace {

#ifdef __EMSCRIPTEN__
// EXPORT in the page: the browser downloads the file.
std::string Download(const std::string& file, const RunClaim& claim) {
    const std::string name = RunFile::NameFor(claim.score, claim.date);
    return WebDownload::Offer(file, name) ? Tr("watch.downloaded", {{"file", name}}) : Tr("watch.download_failed");
}
#endif

}  // namespace

WindowSessions::WindowSessions(const GameOptions& options, const GameScene::Options& scene, const std::string& dataDir)
    : options_(options), scene_(scene), dataDir_(dataDir) {
    current_ = this;
}

bool WindowSessions::First(backend::SdlRunOptions& out, std::string& error) {
    if (!options_.watchFile.empty()) return Watch(options_.watchFile, out, error);
    return Player(out, true, error);
}

// Works on a copy of the options, so a later return from a watch starts again from what was given.
// Nothing is written to out until Prepare has succeeded.
bool WindowSessions::Player(backend::SdlRunOptions& out, bool first, std::string& error) {
    GameOptions o = options_;
    if (!first) {
        // Back from a watch: the player's own game, recorded afresh.
        o.replayFile.clear();
        // With the file name and the seed dropped, the new game does not record over the first
        // one's file and draws a fresh seed.
        o.recordFile.clear();
        o.seedGiven = false;
    }
    if (!options_.watchFile.empty()) o.replayFile.clear();  // that file was watched; this is the game
    o.watchFile.clear();
    player_ = std::make_unique<SessionHooks>();
    std::string dataDir = dataDir_;
#ifdef __EMSCRIPTEN__
    // Nothing is recorded in the page: its storage is no place for session files.
    const std::string recordFile;
#else
    // Must come before the file name is chosen: the recording, Prepare and the host all take
    // dataDir as this call leaves it.
    if (!player_->KeepBotOffPlayerData(o, dataDir, error)) return false;
    // Every window session is recorded, so a player can send the last few with a bug report.
    const std::string recordFile = !o.recordFile.empty() ? o.recordFile
                                   : o.replayFile.empty() ? SessionHooks::NextWindowSessionFile(dataDir)
                                                          : "";
#endif
    // A file given by name wins; a replay without one is not recorded, which leaves this empty.
    recordFile_ = recordFile;
    std::uint64_t seed = o.seedGiven ? o.seed : engine::Random::FreshSeed();
    if (!player_->Prepare(o, scene_.contentDir, recordFile, dataDir, seed, error)) return false;
    // The callbacks keep the plain pointer, not player_: a switch moves the object's ownership to
    // retiredPlayer_, which empties player_ but leaves the object where it is.
    SessionHooks* hooks = player_.get();
    out.dataFolder = dataDir;
    out.seed = seed;
    out.fullscreen = o.fullscreen;
    GameScene::Options scene = scene_;
    out.buildScene = [this, scene](engine::Engine& e, std::string& err) {
        if (!GameScene::Build(e, scene, err)) return false;
        if (UI::ins && UI::ins->records)
            UI::ins->records->onWatch = [this](const std::string& file) { watchAsked_ = file; };
        return true;
    };
    out.wrapServices = [hooks](engine::EngineServices& s) { hooks->WrapServices(s); };
    out.beforeTick = [hooks](engine::Engine& e, engine::InputFrame& frame) { hooks->BeforeTick(e, frame); };
    // Set only on the way back from a watch, and cleared by the first tick whether or not the
    // records screen was there to open.
    openRecords_ = !first;
    out.afterTick = [this, hooks] {
        hooks->AfterTick();
        // After the first tick, when the screens have started: where the player left for
        // the watch.
        if (openRecords_ && UI::ins && UI::ins->records) UI::ins->records->ShowRecords();
        openRecords_ = false;
    };
    out.nextSession = [this](backend::SdlRunOptions& next) { return Next(next); };
    out.sessionEnded = [this] { Retire(); };
    return true;
}

// On failure watch_ is left empty and out untouched, so Next() can put the old session back.
bool WindowSessions::Watch(const std::string& file, backend::SdlRunOptions& out, std::string& error) {
    watch_ = std::make_unique<WatchSession>();
    std::string dataDir;
    std::uint64_t seed = 1;
    if (!watch_->Prepare(file, scene_.contentDir, dataDir, seed, error)) {
        watch_.reset();
        return false;
    }
#ifdef __EMSCRIPTEN__
    watch_->exportRun = Download;
#else
    watch_->exportRun = RunExport::ToUserFolder;
#endif
    WatchSession* watch = watch_.get();
    out.dataFolder = dataDir;
    out.seed = seed;
    out.fullscreen = options_.fullscreen;
    GameScene::Options scene = scene_;
    scene.watchBar = true;
    scene.debugKeys = false;
    out.buildScene = [scene](engine::Engine& e, std::string& err) { return GameScene::Build(e, scene, err); };
    out.wrapServices = [watch](engine::EngineServices& s) { watch->WrapServices(s); };
    // Player() sets neither pace nor gameMayQuit, so the options passed to it must not carry over
    // these values from a watch.
    out.pace = [watch](engine::Engine& e, const engine::InputFrame& window) { return watch->Pace(e, window); };
    out.beforeTick = [watch](engine::Engine& e, engine::InputFrame& frame) { watch->BeforeTick(e, frame); };
    out.afterTick = [watch] { watch->AfterTick(); };
    out.gameMayQuit = false;
    out.nextSession = [this](backend::SdlRunOptions& next) { return Next(next); };
    out.sessionEnded = [this] { Retire(); };
    return true;
}

// True means that next is filled and the old session is parked; false means that the current one
// goes on. Going back is tested first, and a file asked for at the same time stays noted for the
// next call.
bool WindowSessions::Next(backend::SdlRunOptions& next) {
    std::string error;
    if (watch_ && watch_->backAsked()) {
        retiredWatch_ = std::move(watch_);
        if (Player(next, false, error)) return true;
        engine::Log::Error("cannot go back to the game: " + error);
        watch_ = std::move(retiredWatch_);
        return false;
    }
    if (watch_ && !watchAsked_.empty()) {
        // Another run's file while watching: that one now.
        const std::string file = watchAsked_;
        // Cleared before the attempt, so that a file that cannot be watched is not tried again on
        // the next call.
        watchAsked_.clear();
        retiredWatch_ = std::move(watch_);
        if (Watch(file, next, error)) return true;
        engine::Log::Error("cannot watch " + file + ": " + error);
        watch_ = std::move(retiredWatch_);
        return false;
    }
    if (player_ && !watchAsked_.empty()) {
        const std::string file = watchAsked_;
        watchAsked_.clear();
        // This empties player_, which is why RecordFile() gives "" during the watch.
        retiredPlayer_ = std::move(player_);
        if (Watch(file, next, error)) return true;
        engine::Log::Error("cannot watch " + file + ": " + error);
        player_ = std::move(retiredPlayer_);
        return false;
    }
    return false;
}

// A player's session is finished here and not in Next(), because its engine may still be writing
// at that point.
void WindowSessions::Retire() {
    if (retiredPlayer_) retiredPlayer_->Finish();
    retiredPlayer_.reset();
    retiredWatch_.reset();
}

// Covers the session still playing; one left for a watch was finished in Retire().
void WindowSessions::Finish() {
    if (player_) player_->Finish();
}
#endif
