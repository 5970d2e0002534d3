#pragma once
#ifdef WHIRLWOOD_HAS_SDL
#include <cstdint>
#include <memory>
#include <string>

#include "app/GameOptions.h"
#include "app/SessionHooks.h"
#include "app/WatchSession.h"
#include "backend/sdl/SdlHost.h"
#include "game/scene/GameScene.h"

// The sessions one window goes through: the player's game, and a run being watched (WATCH
// on the records screen, or a run's file opened with the game). Watching ends the
// player's game as quitting would, every save on the disk; back from it the player's game
// starts again on the records screen.
class WindowSessions {
public:
    WindowSessions(const GameOptions& options, const GameScene::Options& scene, const std::string& dataDir);

    // The first session: the run's file given to watch, else the player's game.
    bool First(backend::SdlRunOptions& out, std::string& error);
    void Finish();
    // Where the player's session now playing is recorded; "" while a run is watched.
    std::string RecordFile() const { return player_ ? recordFile_ : ""; }
    // A run's file to watch next (the page's drop): taken after the frame's ticks.
    void AskWatch(const std::string& file) { watchAsked_ = file; }
    // The page's sessions (one per page), for its script; null elsewhere and before.
    static WindowSessions* Current() { return current_; }

private:
    bool Player(backend::SdlRunOptions& out, bool first, std::string& error);
    bool Watch(const std::string& file, backend::SdlRunOptions& out, std::string& error);
    bool Next(backend::SdlRunOptions& next);
    void Retire();

    GameOptions options_;
    GameScene::Options scene_;
    std::string dataDir_;
    std::unique_ptr<SessionHooks> player_;
    std::unique_ptr<WatchSession> watch_;
    // The session just left: its engine may still write into its folder until the host
    // says it is gone.
    std::unique_ptr<SessionHooks> retiredPlayer_;
    std::unique_ptr<WatchSession> retiredWatch_;
    std::string watchAsked_;
    std::string recordFile_;
    bool openRecords_ = false;
    static inline WindowSessions* current_ = nullptr;
};
#endif
