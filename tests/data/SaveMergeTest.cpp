// Putting a save file that could not be read back together with the session that played
// on without it: counts add up, owned stays owned, ladders keep the further side.
#include <gtest/gtest.h>

#include "game/data/SaveChallenge.h"
#include "game/data/SaveCheck.h"
#include "game/data/SaveIventory.h"
#include "game/data/SaveKnife.h"
#include "game/data/SaveLevel.h"
#include "game/data/SaveMerge.h"
#include "game/data/SaveRecords.h"

namespace {

SaveIventory Iven(int apples, int dola, int knife) {
    SaveIventory r;
    r.countApple = apples;
    r.countDola = dola;
    r.idKnifeSelect = knife;
    return r;
}

// A count comes out as disk + (now - start), held between 0 and its top.
TEST(SaveMergeTest, CountsAddTheSessionsChangeToTheDisksAndStayInRange) {
    struct Case {
        const char* what;
        SaveIventory disk, start, now;
        int apples, dola, knife;
    };
    // Spending 150 of 200 takes 3980 to 3830, and spending 500 with 10 on the disk stops at 0. The
    // equipped knife follows the session only when it changed there: 0 to 4 gives 4, while 0 to 0
    // leaves the disk's 7.
    const Case cases[] = {
        {"earned on both", Iven(3980, 1, 7), Iven(0, 0, 0), Iven(5, 1, 0), 3985, 2, 7},
        {"spent in the session", Iven(3980, 0, 7), Iven(200, 0, 0), Iven(50, 0, 4), 3830, 0, 4},
        {"spent more than the disk holds", Iven(10, 0, 0), Iven(500, 0, 0), Iven(0, 0, 0), 0, 0, 0},
        {"at the top", Iven(SaveCheck::kMaxAppleCount, 3, 2), Iven(0, 0, 0), Iven(900, 3, 0),
         SaveCheck::kMaxAppleCount, 3, 2},
    };
    for (const Case& c : cases) {
        SaveIventory out = SaveMerge::Iventory(c.disk, c.start, c.now);
        EXPECT_EQ(out.countApple, c.apples) << c.what;
        EXPECT_EQ(out.countDola, c.dola) << c.what;
        EXPECT_EQ(out.idKnifeSelect, c.knife) << c.what;
    }
}

// A knife is owned if either side owns it: knife 1 comes from the disk, knife 2 from the session.
TEST(SaveMergeTest, OwnedStaysOwnedAndListsTheDiskLacksAreTheSessions) {
    SaveKnife disk, start, now;
    // One entry shorter than the session's lists, so knife 3 has no disk value and takes the
    // session's, unlocked at cost 8.
    disk.unlock = {true, true, false};
    disk.cost = {0, 100, 5};
    start.unlock = {true, false, false, false};
    start.cost = {0, 100, 5, 9};
    now.unlock = {true, false, true, true};
    now.cost = {0, 100, 3, 8};  // two videos watched for knife 2, one for knife 3
    SaveKnife out = SaveMerge::Knife(disk, start, now);
    EXPECT_EQ(out.unlock, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(out.cost, (std::vector<int>{0, 100, 3, 8}));
}

// Level records are compared by level, not experience: 34 with 10 beats 2 with 90, whichever
// argument comes first.
TEST(SaveMergeTest, LaddersKeepTheSideFurtherAlong) {
    SaveLevel disk, now;
    disk.level = 34;
    disk.curentExp = 10;
    now.level = 2;
    now.curentExp = 90;
    EXPECT_EQ(SaveMerge::Level(disk, now).level, 34);
    EXPECT_EQ(SaveMerge::Level(now, disk).level, 34);
    SaveChallenge diskLadder, nowLadder;
    // The ladders are judged one by one. The first takes 6, 2 and 7 from the disk, the second 4, 1
    // and 5 from the session.
    diskLadder.levelBoss = {6, 0};
    diskLadder.idUnlock = {2, 0};
    diskLadder.levelUnlock = {7, 3};
    nowLadder.levelBoss = {1, 4};
    nowLadder.idUnlock = {0, 1};
    nowLadder.levelUnlock = {3, 5};
    SaveChallenge out = SaveMerge::Challenge(diskLadder, nowLadder);
    EXPECT_EQ(out.levelBoss, (std::vector<int>{6, 4}));
    EXPECT_EQ(out.idUnlock, (std::vector<int>{2, 1}));
    EXPECT_EQ(out.levelUnlock, (std::vector<int>{7, 5}));
}

TEST(SaveMergeTest, RecordsKeepBothSidesRunsAndFigures) {
    SaveRecords disk, start, now;
    disk.runs = {{80, 9, 1, "2026-12-20 10:00:00.000"}, {20, 3, 1, "2026-12-21 10:00:00.000"}};
    disk.runsPlayed = 40;
    disk.knivesThrown = 1000;
    disk.knivesLanded = 900;
    disk.bestStage = 9;
    disk.fastestWin = {30, 0};
    start.runs = {{5, 1, 0, "2026-12-01 10:00:00.000"}};  // the previous copy it started from
    start.runsPlayed = 1;
    // The session starts as a copy of its start, so what both hold counts as old: the run with
    // score 5 is not added to the result.
    now = start;
    now.AddRun({50, 6, 2, "2026-12-24 10:00:00.000"});
    now.runsPlayed = 2;
    now.knivesThrown = 10;
    now.knivesLanded = 10;
    now.bestStage = 6;
    now.fastestWin = {40, 25, 12};
    SaveRecords out = SaveMerge::Records(disk, start, now);
    // The disk's two runs and the session's new one, ordered by score: 80, 50, 20.
    ASSERT_EQ(out.runs.size(), 3u);
    EXPECT_EQ(out.runs[1].score, 50);
    // Totals add the session's change, 40 + (2 - 1), while the best stage is the higher of 9 and
    // 6.
    EXPECT_EQ(out.runsPlayed, 41);
    EXPECT_EQ(out.knivesThrown, 1010);
    EXPECT_EQ(out.knivesLanded, 910);
    EXPECT_EQ(out.bestStage, 9);
    // The faster time wins per entry: 30 over 40. A 0 means no win yet and gives way to 25, and
    // the third entry, which the disk lacks, is the session's 12.
    EXPECT_EQ(out.fastestWin, (std::vector<float>{30, 25, 12}));
}

}  // namespace
