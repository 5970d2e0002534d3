#include "game/data/RecordBook.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "game/data/GameManager.h"
#include "game/data/Paths.h"
#include "game/data/SaveMerge.h"
#include "game/data/SaveSystem.h"
#include "game/data/RunState.h"

namespace {
// Lifetime counters stop at the top of an int rather than wrap to a negative figure.
void Add(int& counter, int amount) {
    // Comparing with the room left avoids overflowing in the test itself. This holds for counters
    // and amounts that are not negative.
    counter = amount > std::numeric_limits<int>::max() - counter ? std::numeric_limits<int>::max() : counter + amount;
}
}  // namespace

void RecordBook::Awake() {
    ins = this;
    const std::string path = Paths::For(engine().dataFolder()).records;
    SaveSystem saves(engine().files());
    // A damaged file is moved aside by the loader and the records start over (or from
    // its previous copy); the other saves never depend on it.
    if (saves.HasData(path))
        if (std::optional<SaveRecords> loaded = saves.LoadData<SaveRecords>(path)) data_ = std::move(*loaded);
    saves.PlayingFrom(path, data_);
}

void RecordBook::Reclaim() {
    auto back = SaveSystem(engine().files()).Reclaimed<SaveRecords>(Paths::For(engine().dataFolder()).records);
    if (!back) return;
    if (back->disk) data_ = SaveMerge::Records(*back->disk, back->start, data_);
    Save();
}

void RecordBook::Update() {
    if (changed_ && engine().time() - lastSave_ >= kSaveEvery) Save();
}

void RecordBook::OnDestroy() {
    SaveIfChanged();
    if (ins == this) ins = nullptr;
}

void RecordBook::OnApplicationPause(bool paused) {
    if (paused) SaveIfChanged();
}

void RecordBook::OnApplicationQuit() {
    // Ending an open run already saves, so the next call writes only when no run was open and
    // counters were waiting.
    EndRun();
    SaveIfChanged();
}

void RecordBook::BeginRun(ModePlay mode, int idChallenge) {
    EndRun();  // a run started over another one ends that one first
    runOpen_ = true;
    mode_ = mode;
    idChallenge_ = idChallenge;
    rungStart_ = engine().time();
    if (mode == ModePlay::Normal && onRunBegan) onRunBegan();
}

void RecordBook::EndRun() {
    if (!runOpen_) return;
    runOpen_ = false;
    Add(data_.runsPlayed, 1);
    lastRank_ = -1;
    lastWasNewBest_ = false;
    if (mode_ == ModePlay::Normal && GameManager::ins && RunState::current) {
        RunRecord run;
        run.score = GameManager::ins->scoreKnife;
        run.stage = RunState::current->RunStageCount() + 1;
        run.knife = std::max(0, GameManager::ins->idKnifeSelect);
        run.date = engine().clock().Now().ToString();
        const int previousBest = data_.runs.empty() ? -1 : data_.runs.front().score;
        lastRank_ = bestRunsOpen ? data_.AddRun(run) : -1;
        lastWasNewBest_ = lastRank_ == 0 && run.score > previousBest && run.score > 0;
        data_.bestStage = std::max(data_.bestStage, run.stage);
        Save();
        if (onRunRecorded) onRunRecorded(run, lastRank_);
        return;
    }
    Save();
}

void RecordBook::Clear() {
    data_ = SaveRecords();
    changed_ = false;
    // Dropping the open run keeps a later EndRun from writing a run from before the reset.
    runOpen_ = false;
    lastRank_ = -1;
    lastWasNewBest_ = false;
}

void RecordBook::KnifeThrown() {
    Add(data_.knivesThrown, 1);
    SaveSoon();
}

void RecordBook::KnifeLanded() {
    // Never more landed than thrown, even for a knife that was on its way before the
    // records were read.
    // NOTE: compared before adding: a count at the top of an int must not step past it.
    if (data_.knivesLanded < data_.knivesThrown) ++data_.knivesLanded;
    else data_.knivesLanded = data_.knivesThrown;
    SaveSoon();
}

void RecordBook::BossBeaten() {
    Add(data_.bossesBeaten, 1);
    Save();
}

void RecordBook::ChallengeWon(int idChallenge) {
    if (idChallenge < 0) return;
    const double now = engine().time();
    const float seconds = float(now - rungStart_);
    // The next rung is timed from this win: a start at 100 and wins at 130 and 150 give 30 and
    // then 20 seconds.
    rungStart_ = now;
    // Challenges skipped over get 0, which means never won.
    if (data_.fastestWin.size() <= std::size_t(idChallenge)) data_.fastestWin.resize(std::size_t(idChallenge) + 1, 0);
    float& best = data_.fastestWin[std::size_t(idChallenge)];
    if (best <= 0 || seconds < best) best = seconds;
    Save();
}

void RecordBook::ApplesChanged(int amount) {
    if (amount == 0) return;
    if (amount > 0) Add(data_.applesEarned, amount);
    else if (amount != std::numeric_limits<int>::min()) Add(data_.applesSpent, -amount);
    SaveSoon();
}

int RecordBook::LandingRate() const {
    if (data_.knivesThrown <= 0) return 0;
    // The 100.0 keeps the division in floating point: 2 landed of 3 thrown gives 67.
    return int(std::lround(100.0 * data_.knivesLanded / data_.knivesThrown));
}

float RecordBook::FastestWin(int idChallenge) const {
    if (idChallenge < 0 || std::size_t(idChallenge) >= data_.fastestWin.size()) return 0;
    return data_.fastestWin[std::size_t(idChallenge)];
}

void RecordBook::SaveIfChanged() {
    if (changed_) Save();
}

void RecordBook::Save() {
    changed_ = false;
    lastSave_ = engine().time();
    SaveSystem(engine().files()).SaveData(data_, Paths::For(engine().dataFolder()).records);
}
