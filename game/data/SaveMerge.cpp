/*
 * Combines a save file's state with a session that was played without it. Most merges compare the
 * session's latest state with its starting state to find what the session changed, and apply that
 * change to the disk's state. Challenges and levels need no starting state, since the side further
 * along is taken. Results are new records; the inputs stay as they are.
 */
#include "game/data/SaveMerge.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <vector>

#include "game/data/SaveChallenge.h"
#include "game/data/SaveCheck.h"
#include "game/data/SaveItem.h"
#include "game/data/SaveIventory.h"
#include "game/data/SaveKnife.h"
#include "game/data/SaveLevel.h"
#include "game/data/SaveRecords.h"

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();

// The disk's count with the session's change on top, in 64 bits and then kept in range.
int Gained(int disk, int start, int now, int lo, int hi) {
    // The cast on `disk` makes the whole sum 64-bit, so it cannot wrap before the clamp. Disk 50,
    // start 20, now 35 gives 65; disk 5, start 20, now 10 gives -5, which becomes 0.
    return int(std::clamp<long long>((long long)disk + now - start, lo, hi));
}

// Entry i of a list merged by `merge(disk, start, now)`; entries the disk lacks (the
// content grew since it was written) are the session's.
template <class V, class F>
std::vector<V> EachEntry(const std::vector<V>& disk, const std::vector<V>& start, const std::vector<V>& now, F merge) {
    // The result has the session's length, so entries only the disk has are dropped. Where `start`
    // lacks an entry the disk's value stands in for it, which makes a count come out as the
    // session's: d + n - d = n.
    std::vector<V> out = now;
    for (std::size_t i = 0; i < out.size() && i < disk.size(); ++i)
        out[i] = merge(disk[i], i < start.size() ? start[i] : disk[i], now[i]);
    return out;
}

// A run has no id of its own, so two runs equal in all four fields count as one.
bool SameRun(const RunRecord& a, const RunRecord& b) {
    return a.score == b.score && a.stage == b.stage && a.knife == b.knife && a.date == b.date;
}

}  // namespace

SaveIventory SaveMerge::Iventory(const SaveIventory& disk, const SaveIventory& start, const SaveIventory& now) {
    SaveIventory out;
    out.countApple = Gained(disk.countApple, start.countApple, now.countApple, 0, SaveCheck::kMaxAppleCount);
    out.countDola = Gained(disk.countDola, start.countDola, now.countDola, 0, SaveCheck::kMaxDolaCount);
    // A knife changed and then changed back looks like no choice, and the disk's knife stays.
    out.idKnifeSelect = now.idKnifeSelect != start.idKnifeSelect ? now.idKnifeSelect : disk.idKnifeSelect;
    return out;
}

SaveKnife SaveMerge::Knife(const SaveKnife& disk, const SaveKnife& start, const SaveKnife& now) {
    SaveKnife out;
    out.unlock = EachEntry(disk.unlock, start.unlock, now.unlock, [](bool d, bool, bool n) { return d || n; });
    // A cost falls as it is paid, so now - start is negative here: disk 2, start 5, now 3 gives 0.
    out.cost = EachEntry(disk.cost, start.cost, now.cost,
                         [](int d, int s, int n) { return Gained(d, s, n, 0, SaveCheck::kMaxAppleCount); });
    return out;
}

SaveItem SaveMerge::Items(const SaveItem& disk, const SaveItem& start, const SaveItem& now) {
    SaveItem out;
    out.owenRate = EachEntry(disk.owenRate, start.owenRate, now.owenRate,
                             [](int d, int s, int n) { return Gained(d, s, n, 0, SaveCheck::kMaxOwnedRate); });
    out.unlock = EachEntry(disk.unlock, start.unlock, now.unlock, [](bool d, bool, bool n) { return d || n; });
    return out;
}

SaveChallenge SaveMerge::Challenge(const SaveChallenge& disk, const SaveChallenge& now) {
    SaveChallenge out = now;
    // The shortest of all six lists bounds the loop, so no index runs past an end; later entries
    // stay the session's.
    const std::size_t both = std::min({out.levelBoss.size(), disk.levelBoss.size(), disk.idUnlock.size(),
                                       disk.levelUnlock.size(), out.idUnlock.size(), out.levelUnlock.size()});
    for (std::size_t i = 0; i < both; ++i) {
        // Compares the rung first and the reward index only on equal rungs: disk (4, 1) beats
        // session (3, 2). On a full tie the session's entry stays. The three values move together,
        // so a reward index is never paired with the other side's rung for it.
        if (std::tie(disk.levelBoss[i], disk.idUnlock[i]) <= std::tie(now.levelBoss[i], now.idUnlock[i])) continue;
        out.levelBoss[i] = disk.levelBoss[i];
        out.idUnlock[i] = disk.idUnlock[i];
        out.levelUnlock[i] = disk.levelUnlock[i];
    }
    return out;
}

SaveLevel SaveMerge::Level(const SaveLevel& disk, const SaveLevel& now) {
    // The level decides before the experience, so level 5 with 10 points beats level 4 with 900.
    // The winner is returned whole because baseLevel and expNextLevel belong to its level; a tie
    // gives the session's.
    return std::tie(disk.level, disk.curentExp) > std::tie(now.level, now.curentExp) ? disk : now;
}

SaveRecords SaveMerge::Records(const SaveRecords& disk, const SaveRecords& start, const SaveRecords& now) {
    SaveRecords out = disk;
    auto sum = [](int d, int s, int n) { return Gained(d, s, n, 0, kIntMax); };
    out.runsPlayed = sum(disk.runsPlayed, start.runsPlayed, now.runsPlayed);
    out.knivesThrown = sum(disk.knivesThrown, start.knivesThrown, now.knivesThrown);
    // Capped by the merged throws, because SaveRecords::FromJson refuses a file with more knives
    // landed than thrown.
    out.knivesLanded = std::min(sum(disk.knivesLanded, start.knivesLanded, now.knivesLanded), out.knivesThrown);
    out.applesEarned = sum(disk.applesEarned, start.applesEarned, now.applesEarned);
    out.applesSpent = sum(disk.applesSpent, start.applesSpent, now.applesSpent);
    out.bossesBeaten = sum(disk.bossesBeaten, start.bossesBeaten, now.bossesBeaten);
    out.bestStage = std::max(disk.bestStage, now.bestStage);
    // The runs this session added: among its best, and not among those it started with.
    for (const RunRecord& run : now.runs) {
        bool old = std::any_of(start.runs.begin(), start.runs.end(), [&](const RunRecord& r) { return SameRun(r, run); });
        // AddRun puts the run at its rank and drops what falls off the end, so the list stays
        // sorted and within its limit.
        if (!old) out.AddRun(run);
    }
    // Only ever grown, with 0 for no win yet, so the loop can index each of the session's entries
    // and extra disk entries survive.
    if (out.fastestWin.size() < now.fastestWin.size()) out.fastestWin.resize(now.fastestWin.size(), 0);
    for (std::size_t i = 0; i < now.fastestWin.size(); ++i) {
        float& best = out.fastestWin[i];
        // Zero must not win as the smallest time: disk 0 and session 12.5 gives 12.5, disk 10 and
        // session 12.5 keeps 10, and a session 0 changes nothing.
        if (now.fastestWin[i] > 0 && (best <= 0 || now.fastestWin[i] < best)) best = now.fastestWin[i];
    }
    return out;
}
