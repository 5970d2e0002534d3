// The player's records: every run counted once however it ends, the ten best in order,
// the lifetime figures, and a records file that can be damaged without costing anything
// else.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "backend/NativeFileStore.h"
#include "engine/Log.h"
#include "game/data/GameManager.h"
#include "game/data/RecordBook.h"
#include "game/data/SaveRecords.h"
#include "game/data/SaveSystem.h"
#include "game/play/ControlGame.h"
#include "game/screens/Revive.h"
#include "game/screens/UI.h"
#include "game/screens/UIGamePlay.h"
#include "game/screens/UIHome.h"
#include "game/target/ControlTarget.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

using testsupport::GameHarness;

// Plays whole runs through GameHarness and compares the RecordBook's live data, or the records
// file on disk, with the expected counts. LandThenFail brings a run up to the revive offer, and
// the calling test decides how it goes on from there. Tests about a restart keep one TempDir
// alive, flush and destroy the first harness, then open a second one on the same path. The
// ordering and repeated-damage tests work on SaveRecords and SaveSystem directly, with no game
// running.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A still target, no rescue rolls: `landed` knives land (at least one; the target is
// turned a little between them), the next one fails on the last, and the revive offer
// comes up.
void LandThenFail(GameHarness& h, int landed) {
    h.manager().dataItem.at(0)->ownedRate = 0;
    h.manager().dataItem.at(1)->ownedRate = 0;
    ControlTarget* target = h.game().target;
    target->baseSpeed = 0;
    target->ChangeStage(0);
    for (int i = 0; i < landed; ++i) {
        // No turn before the first throw and none after the last, so the final knife stays right
        // where the failing throw goes in. With three landed knives the target turns twice, 80
        // degrees in all. Nine turns would come full circle (9 * 40 = 360), so landed must stay
        // below ten or a knife meets the first one early.
        if (i > 0) target->transform().SetRotation(target->transform().EulerZ() + 40);
        h.ThrowAndSettle();
    }
    // Straight into the last knife: the same spot on a still target.
    h.ThrowAndSettle();
    // ASSERT_TRUE leaves only this helper, which must return void for it; the calling test carries
    // on after a failure here.
    ASSERT_TRUE(h.RunUntil([] { return UI::ins->gamePlay->uiRevive->IsShown(); }, 90));
}

TEST(RecordBook, ARunIsRecordedOnceWhicheverWayItEnds) {
    enum class Way { Decline, Timeout, Chest, Quit, HomeMidRun, RevivedThenEnded };
    const struct {
        const char* name;
        Way way;
    } cases[] = {{"declining the revive", Way::Decline},
                 {"letting the countdown run out", Way::Timeout},
                 {"three coins, to the chest", Way::Chest},
                 {"quitting in the middle of a run", Way::Quit},
                 {"going home from a run", Way::HomeMidRun},
                 {"a revived run that ends later", Way::RevivedThenEnded}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh harness for each case starts the counters at zero, so the 1 expected below
        // belongs to this run alone.
        GameHarness h;
        h.host().ads().SetDefaultOutcome(backend::ScriptedAdvertising::Outcome::Success);
        h.StartRun();
        // Held as a reference so that the checks further down see the counts as they stand after
        // the run has ended.
        const SaveRecords& data = RecordBook::ins->data();
        if (c.way == Way::Quit) {
            h.ThrowAndSettle();
            // QuitAt only sets the tick for the quit; the Run(1) after it is what makes it happen.
            h.host().QuitAt(h.host().nextTick());
            h.Run(1);
        } else if (c.way == Way::HomeMidRun) {
            h.ThrowAndSettle();
            UI::ins->home->ShowHome();
            h.Run(1);
        } else {
            LandThenFail(h, 1);
            // Has to be set before the offer is declined below, since the coins held at that
            // moment decide whether the chest follows.
            if (c.way == Way::Chest) h.manager().countDola = 3;
            if (c.way == Way::RevivedThenEnded) {
                h.RunSeconds(0.5);
                ASSERT_TRUE(h.Tap("btnContinue"));
                h.RunSeconds(1);
                EXPECT_EQ(data.runsPlayed, 0) << "a revive keeps the run going";
                h.ThrowAndSettle();  // into the same knife again
                // Nothing is tapped this time: the second failure has to end the run without
                // another answer from the player.
                h.RunSeconds(2);
            } else if (c.way == Way::Timeout) {
                h.RunSeconds(8);
            } else {
                // Tap is asserted, so the button must be there after 3.1 seconds, while the offer
                // is still open. The timeout case above waits 8 seconds instead, enough for the
                // countdown to end.
                h.RunSeconds(3.1);
                ASSERT_TRUE(h.Tap("btnNoThanks"));
            }
            h.RunSeconds(1);
        }
        EXPECT_EQ(data.runsPlayed, 1);
        ASSERT_EQ(data.runs.size(), 1u);
        // Every way lands exactly one knife, and the throws that fail add nothing, so the score is
        // 1 in all six cases.
        EXPECT_EQ(data.runs[0].score, 1);
        // Whatever follows (the end screen, a new run, a quit) adds nothing for this one.
        h.host().QuitAt(h.host().nextTick());
        // In the quit case this is a second quit for the same run, which must not count it again.
        h.Run(1);
        EXPECT_EQ(data.runsPlayed, 1);
    }
}

TEST(RecordBook, TheTenBestStayInOrderWithTiesByDate) {
    SaveRecords r;
    const struct {
        int score;
        const char* date;
    } runs[] = {{5, "2026-12-20 10:00:00.000"}, {9, "2026-12-20 11:00:00.000"}, {5, "2026-12-19 09:00:00.000"},
                {1, "2026-12-20 12:00:00.000"}, {7, "2026-12-21 08:00:00.000"}, {3, "2026-12-21 09:00:00.000"},
                {8, "2026-12-21 10:00:00.000"}, {2, "2026-12-21 11:00:00.000"}, {6, "2026-12-21 12:00:00.000"},
                {4, "2026-12-21 13:00:00.000"}, {5, "2026-12-22 09:00:00.000"}, {0, "2026-12-22 10:00:00.000"}};
    // Twelve runs go in for ten places. The fourth, with score 1, holds a place until the last 5
    // arrives as the eleventh run and pushes it out; the 0 after that never gets in. The three
    // fives arrive out of date order, so the order expected below cannot come from insertion
    // alone.
    for (const auto& run : runs) r.AddRun({run.score, 1, 0, run.date});
    std::vector<std::pair<int, std::string>> got;
    // The first ten characters are the day, which is enough to tell the three fives apart.
    for (const RunRecord& run : r.runs) got.emplace_back(run.score, run.date.substr(0, 10));
    EXPECT_EQ(got, (std::vector<std::pair<int, std::string>>{{9, "2026-12-20"},
                                                            {8, "2026-12-21"},
                                                            {7, "2026-12-21"},
                                                            {6, "2026-12-21"},
                                                            {5, "2026-12-19"},
                                                            {5, "2026-12-20"},
                                                            {5, "2026-12-22"},
                                                            {4, "2026-12-21"},
                                                            {3, "2026-12-21"},
                                                            {2, "2026-12-21"}}));
    // The tenth run is the 2 of 2026-12-21. On equal scores the earlier date ranks higher, so a 2
    // from the 23rd gets -1, no place, while a 2 from the 1st gets 9, the last index counted from
    // zero.
    EXPECT_EQ(r.RankFor({2, 1, 0, "2026-12-23 00:00:00.000"}), -1) << "a tie with the tenth does not push it out";
    EXPECT_EQ(r.RankFor({2, 1, 0, "2026-12-01 00:00:00.000"}), 9) << "an earlier run with that score would";
}

TEST(RecordBook, LifetimeFiguresAfterThreeRunsAndTheyOutliveARestart) {
    testsupport::TempDir dir;
    {
        GameHarness h(1, dir.path());
        h.StartRun();
        // Deliberately not in score order, so the sorted list checked at the end differs from the
        // order of play.
        const int landedPerRun[] = {2, 1, 3};
        for (int landed : landedPerRun) {
            LandThenFail(h, landed);
            h.RunSeconds(3.1);
            ASSERT_TRUE(h.Tap("btnNoThanks"));
            h.RunSeconds(1);
            // This also follows the third run, so a fourth is open when the harness goes. It has
            // no throws, which keeps it out of the knife sums below.
            h.game().RestartGame();
            h.Run(12);
        }
        // A negative amount is counted as spending: -3 here becomes 3 in applesSpent.
        h.manager().AddApple(-3);  // spent in the shop
        h.host().FlushSaves();
    }
    GameHarness h(1, dir.path());
    h.Run(1);
    const SaveRecords& data = RecordBook::ins->data();
    EXPECT_EQ(data.runsPlayed, 3) << "the fourth run is still going";
    // Each run adds its landed knives and the one that failed: 3 + 2 + 4 = 9.
    EXPECT_EQ(data.knivesThrown, 2 + 1 + 1 + 1 + 3 + 1);
    EXPECT_EQ(data.knivesLanded, 6);
    // 6 landed of 9 thrown is 66.7 percent, rounded to the nearest whole number and not cut to 66.
    EXPECT_EQ(RecordBook::ins->LandingRate(), 67);
    EXPECT_EQ(data.applesSpent, 3);
    EXPECT_EQ(data.bestStage, 1);
    ASSERT_EQ(data.runs.size(), 3u);
    EXPECT_EQ(data.runs[0].score, 3);
    EXPECT_EQ(data.runs[1].score, 2);
    EXPECT_EQ(data.runs[2].score, 1);
}

SaveRecords OnDisk(GameHarness& h) {
    // Pending writes have to be finished first, or the parse below could read an older file.
    h.host().FlushSaves();
    std::string problem;
    SaveRecords read;
    read.FromJson(nlohmann::ordered_json::parse(Slurp(h.host().dataFolder() + "/records.fun")), problem);
    return read;
}

// A throw is not saved by itself, but neither a second of play nor an app pause (a phone
// putting the game away, perhaps for good) leaves it only in memory.
TEST(RecordBook, CountersReachTheFileWithinASecondAndAtAnAppPause) {
    testsupport::TempDir dir;
    GameHarness h(1, dir.path());
    h.StartRun();
    h.ThrowAndSettle();
    const int thrown = RecordBook::ins->data().knivesThrown;
    // With zero throws the comparison with the file would also pass if nothing had been saved.
    ASSERT_GT(thrown, 0);
    h.RunSeconds(RecordBook::kSaveEvery);
    EXPECT_EQ(OnDisk(h).knivesThrown, thrown);

    // A bare press and one tick instead of ThrowAndSettle: the throw is counted at once, before
    // the knife settles. The pause comes on the very next tick, far too soon to wait for the timed
    // save.
    h.Press();
    h.Run(1);
    ASSERT_EQ(RecordBook::ins->data().knivesThrown, thrown + 1);
    h.host().PauseAt(h.host().nextTick());
    h.Run(1);
    EXPECT_EQ(OnDisk(h).knivesThrown, thrown + 1);
}

TEST(RecordBook, ADamagedRecordsFileIsSetAsideAndTheProfileStaysWhole) {
    // In turn: text cut off inside the list, version 2 where the others have 1, more knives landed
    // (9) than thrown (3), a run with stage 0 and a date that is none, and negative figures. All
    // but the first are well-formed JSON, so they have to be refused for their content.
    const char* bad[] = {
        "{\"type\":\"SaveRecords\",\"version\":1,\"runs\":[",
        "{\"type\":\"SaveRecords\",\"version\":2,\"runs\":[],\"fastestWin\":[],\"runsPlayed\":0,\"knivesThrown\":0,"
        "\"knivesLanded\":0,\"applesEarned\":0,\"applesSpent\":0,\"bossesBeaten\":0,\"bestStage\":0}",
        "{\"type\":\"SaveRecords\",\"version\":1,\"runs\":[],\"fastestWin\":[],\"runsPlayed\":4,\"knivesThrown\":3,"
        "\"knivesLanded\":9,\"applesEarned\":0,\"applesSpent\":0,\"bossesBeaten\":0,\"bestStage\":0}",
        "{\"type\":\"SaveRecords\",\"version\":1,\"runs\":[{\"score\":4,\"stage\":0,\"knife\":0,\"date\":\"x\"}],"
        "\"fastestWin\":[],\"runsPlayed\":1,\"knivesThrown\":4,\"knivesLanded\":4,\"applesEarned\":0,\"applesSpent\":0,"
        "\"bossesBeaten\":0,\"bestStage\":1}",
        "{\"type\":\"SaveRecords\",\"version\":1,\"runs\":[],\"fastestWin\":[-1],\"runsPlayed\":-2,\"knivesThrown\":0,"
        "\"knivesLanded\":0,\"applesEarned\":0,\"applesSpent\":0,\"bossesBeaten\":0,\"bestStage\":0}",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        testsupport::TempDir dir;
        {
            GameHarness h(1, dir.path());
            h.Run(1);
            // Gives the profile something to lose, so the check for 40 apples after the restart
            // means something.
            h.manager().AddApple(40);
            h.host().FlushSaves();
        }
        const std::string records = dir.File("records.fun");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next harness opens the file.
        std::ofstream(records, std::ios::binary | std::ios::trunc) << text;
        // The backup goes too, leaving the damaged file as all the next start finds. A missing
        // backup is no error: remove then just returns false.
        std::filesystem::remove(records + ".bak");
        GameHarness h(1, dir.path());
        h.Run(1);
        EXPECT_EQ(Slurp(records + ".corrupt"), text) << "kept for a look, never overwritten";
        EXPECT_EQ(RecordBook::ins->data().runsPlayed, 0) << "the records start over";
        EXPECT_EQ(h.manager().countApple, 40) << "the rest of the profile is untouched";
        bool warned = false;
        for (const std::string& line : engine::Log::History())
            warned = warned || (line.find("records.fun") != std::string::npos && line.find("damaged") != std::string::npos);
        EXPECT_TRUE(warned);
    }
}

TEST(RecordBook, CountersAtTheirLimitStayThereAndTheFileIsNeverSetAside) {
    testsupport::TempDir dir;
    // This is INT_MAX, so one more on a counter would overflow. Landed equals thrown here, which
    // keeps the file readable, since landed may not exceed thrown.
    const std::string max = "2147483647";
    std::ofstream(dir.File("records.fun"), std::ios::binary)
        << "{\"type\":\"SaveRecords\",\"version\":1,\"runs\":[],\"fastestWin\":[],\"runsPlayed\":" << max
        << ",\"knivesThrown\":" << max << ",\"knivesLanded\":" << max << ",\"applesEarned\":" << max
        << ",\"applesSpent\":" << max << ",\"bossesBeaten\":" << max << ",\"bestStage\":1}";
    {
        GameHarness h(1, dir.path());
        h.StartRun();
        // The throws push the two knife counters, and the two AddApple calls push earned and
        // spent, so each counter checked below is asked to go past its limit.
        for (int throwN = 0; throwN < 3; ++throwN) h.ThrowAndSettle();
        h.manager().AddApple(50);
        h.manager().AddApple(-20);
        h.RunSeconds(10 * RecordBook::kSaveEvery);  // saves and saves again
        const SaveRecords& d = RecordBook::ins->data();
        for (int counter : {d.knivesThrown, d.knivesLanded, d.applesEarned, d.applesSpent}) EXPECT_EQ(counter, INT_MAX);
        h.host().FlushSaves();
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().string().find(".corrupt"), std::string::npos) << entry.path();
    EXPECT_NE(Slurp(dir.File("records.fun")).find("\"knivesLanded\":" + max), std::string::npos);
}

TEST(RecordBook, AFileDamagedAgainAndAgainIsSetAsideOnceARun) {
    // A record that cannot be read back (more landed than thrown), saved over and over: the
    // first damaged file is kept aside, the later ones are this run's own and written over.
    testsupport::TempDir dir;
    backend::NativeFileStore disk;
    SaveSystem saves(disk);
    const std::string path = dir.File("records.fun");
    for (int n = 1; n <= 6; ++n) {
        SaveRecords bad;
        // Landed stays one above thrown in each pass, from 2 over 1 up to 7 over 6, so the six
        // saves all differ and none is a valid record.
        bad.knivesThrown = n;
        bad.knivesLanded = n + 1;
        saves.SaveData(bad, path);
    }
    int copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        copies += entry.path().filename().string().rfind("records.fun.corrupt", 0) == 0;
    EXPECT_EQ(copies, 1);
}

}  // namespace
