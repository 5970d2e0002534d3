#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "game/data/SaveRecords.h"
#include "game/data/ModePlay.h"

// Keeps the player's records: the ten best normal runs, the fastest win of each challenge
// and the lifetime figures, in their own file. A run's end, a boss and a challenge win
// are saved at once; the running counters (throws, landings, apples) at most once every
// kSaveEvery, and whatever is left when the app pauses, quits or the scene goes. A save
// per throw had been a tenth of a tick of play for a counter nobody reads mid-run.
//
// A run is counted once, when it ends, whichever way it ends: the end screen or the chest
// after the last rescue, a new run started over it, a return home or the app quitting in
// the middle of it. A revive, a second chance or an extra continue keep the run going.
class RecordBook : public engine::Component {
public:
    static inline RecordBook* ins = nullptr;

    static constexpr double kSaveEvery = 1.0;  // seconds of game clock

    // Told of every normal run when it has been recorded: the run and the rank it took
    // among the best (-1 when it did not make the ten). Whoever keeps replays listens.
    std::function<void(const RunRecord& run, int rank)> onRunRecorded;
    // Told when a normal run begins, inside the tick that begins it.
    std::function<void()> onRunBegan;
    // Off while the bot plays: its runs count in the lifetime figures but never enter the
    // ten best, so every best run is a player's.
    bool bestRunsOpen = true;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // --- what the game reports ---
    void BeginRun(ModePlay mode, int idChallenge);
    // Ends the open run and records it; nothing when no run is open.
    void EndRun();
    void KnifeThrown();
    void KnifeLanded();
    void BossBeaten();
    // A challenge's boss rung beaten: its time since the rung began may be the fastest.
    void ChallengeWon(int idChallenge);
    // Every change of the apple count: gains are earned, losses spent.
    void ApplesChanged(int amount);

    // Forgets every record in memory (a data reset, which has removed the file); writes
    // nothing.
    void Clear();
    // A records file the disk would not let the game read at start, tried again: once it
    // reads, its records and this session's are put together, and saving resumes.
    void Reclaim();

    // --- what the screens show ---
    const SaveRecords& data() const { return data_; }
    bool runOpen() const { return runOpen_; }
    // The rank the last recorded normal run took among the best (0 = the best), or -1.
    int lastRank() const { return lastRank_; }
    // The last recorded run beat every run before it (and there was one to beat or it
    // scored).
    bool lastWasNewBest() const { return lastWasNewBest_; }
    // Landed out of thrown, 0..100, rounded; 0 before any throw.
    int LandingRate() const;
    // The fastest win of a challenge in seconds, or 0 when it was never won.
    float FastestWin(int idChallenge) const;

private:
    void Save();
    // A counter changed: saved by Update once kSaveEvery has passed since the last save.
    void SaveSoon() { changed_ = true; }
    void SaveIfChanged();

    SaveRecords data_;
    bool runOpen_ = false;
    ModePlay mode_ = ModePlay::Normal;
    int idChallenge_ = 0;
    double rungStart_ = 0;
    int lastRank_ = -1;
    bool lastWasNewBest_ = false;
    bool changed_ = false;  // in memory, not yet handed to the file store
    double lastSave_ = 0;
};
