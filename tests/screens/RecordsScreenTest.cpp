// The records screen as a new player finds it: three runs played, then the leaderboard
// button on the home screen shows them best first, with the day and the stage, and marks
// the run that just beat all others.
#include <gtest/gtest.h>

#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/UIText.h"
#include "game/data/GameManager.h"
#include "game/data/RecordBook.h"
#include "game/play/ControlGame.h"
#include "game/screens/UI.h"
#include "game/screens/UIEndGame.h"
#include "game/screens/UIHome.h"
#include "game/screens/UIRecords.h"
#include "backend/NativeFileStore.h"
#include "engine/Button.h"
#include "game/data/RunFile.h"
#include "support/GameAppRun.h"
#include "support/GameHarness.h"
#include "support/PlayerScript.h"
#include "support/TempDir.h"

namespace {

using testsupport::GameHarness;

// A run that ends at once with `score` knives landed at `stage` (counted from 0), the way
// the end screen is reached after the last rescue.
void PlayRun(GameHarness& h, int score, int stage) {
    // Drives the game to its end screen without throwing a knife. It restarts in normal mode,
    // plants the result, records the run, then opens the end screen. The two ticks on either side
    // let each change take hold before the next step or the caller's checks.
    h.game().modePlay = ModePlay::Normal;
    h.game().RestartGame();
    h.Run(2);
    // Set after the restart and its ticks, so nothing the restart writes can replace the planted
    // result before the run is recorded.
    h.manager().scoreKnife = score;
    h.game().countStage = stage;
    RecordBook::ins->EndRun();
    UI::ins->endGame->ShowEndGame();
    h.Run(2);
}

TEST(RecordsScreen, ThreeRunsShowBestFirstWithTheirDayAndStageAndTheNewBestMarked) {
    // The clock is fixed at 24 December 2026, which is why every row below can expect the same
    // literal day.
    GameHarness h(1, "", "", engine::DateTime{2026, 12, 24, 9, 30, 0, 0});
    h.Run(1);
    PlayRun(h, 7, 1);
    EXPECT_TRUE(UI::ins->endGame->imageBest->activeSelf()) << "the first run that scores is the best";
    // 4 is below the 7 already recorded, so the mark has to go out again; the 12 that follows
    // lights it once more.
    PlayRun(h, 4, 0);
    EXPECT_FALSE(UI::ins->endGame->imageBest->activeSelf());
    PlayRun(h, 12, 3);
    EXPECT_TRUE(UI::ins->endGame->imageBest->activeSelf());

    UI::ins->home->ShowHome();
    h.RunSeconds(0.6);
    ASSERT_TRUE(h.Tap("btnLeaderBoard"));
    EXPECT_EQ(h.Screen(), MenuUI::Records);
    UIRecords& records = *UI::ins->records;
    EXPECT_EQ(records.page(), UIRecords::Page::Runs);
    // Ordered by score, not by play: the runs were played as 7, 4, 12. Stages are shown counted
    // from 1, so the planted 3, 1 and 0 read as 4, 2 and 1.
    const struct {
        const char* score;
        const char* stage;
    } want[] = {{"12", "4"}, {"7", "2"}, {"4", "1"}};
    for (int i = 0; i < 3; ++i) {
        const UIRecords::RunRow& row = records.runRows[std::size_t(i)];
        EXPECT_TRUE(row.row->activeSelf());
        EXPECT_EQ(row.score->text, want[i].score);
        EXPECT_EQ(row.stage->text, want[i].stage);
        EXPECT_EQ(row.date->text, "24 DEC 2026");
    }
    EXPECT_EQ(records.runRows[3].score->text, "—") << "a place still free";
    EXPECT_TRUE(records.runRows[0].best->activeSelf());
    EXPECT_FALSE(records.noRuns->activeSelf());

    ASSERT_TRUE(h.Tap("btnTabLifetime"));
    EXPECT_EQ(records.figures[0]->text, "3") << "runs played";
    // The furthest run was planted at stage 3 counted from 0, so this reads 4, the same shift as
    // in the rows.
    EXPECT_EQ(records.figures[7]->text, "4") << "best stage";
    ASSERT_TRUE(h.Tap("btnTabLadders"));
    // All three runs used the normal mode, so the ladder is still at its first rung and has no
    // fastest time.
    EXPECT_EQ(records.ladderRows[0].rung->text, "CHALLENGE 1 / 10");
    EXPECT_EQ(records.ladderRows[0].fastest->text, "—") << "never won";
    ASSERT_TRUE(h.Tap("btnBack"));
    h.RunSeconds(0.6);
    EXPECT_EQ(h.Screen(), MenuUI::Home);
}

// Runs played headless keep their replays; one of them is then damaged by hand, another
// made to say an older game recorded it.
TEST(RecordsScreen, ARowWhoseReplayPlaysHereHasAWatchAndADamagedOneOnlyLosesIt) {
    // Declared first so that it is destroyed last: both harnesses below work inside this
    // directory.
    testsupport::TempDir dir;
    const std::string data = dir.path() + "/data";
    std::vector<std::string> args = {"--headless", "--data-dir", data};
    for (const std::string& a : testsupport::RepeatedRuns(4500)) args.push_back(a);
    ASSERT_EQ(testsupport::GameAppRun::With(args).code, 0);
    std::vector<std::string> files;
    {
        // This game only serves to read the run list. The block ends it before the files are
        // changed and before the second game opens the same directory.
        GameHarness h(1, data);
        h.Run(1);
        // The paths follow the record book's order, which the checks below rely on: files[i] must
        // be the replay of the run shown in row i.
        for (const RunRecord& run : RecordBook::ins->data().runs) files.push_back(RunFile::PathFor(data, run));
    }
    // One replay stays intact, one is damaged and one gets another version, so three is the
    // minimum; fewer would also index past the end.
    ASSERT_GE(files.size(), 3u);
    backend::NativeFileStore disk;
    ASSERT_TRUE(disk.WriteAtomic(files[1], "WWRUN1 not really", nullptr));
    ASSERT_TRUE(testsupport::EditRunFile(files[2], files[2], "\"game\":\"" WHIRLWOOD_VERSION "\"", "\"game\":\"0.0.1\""));

    GameHarness h(1, data);
    h.RunSeconds(0.6);
    std::string asked;
    // Replaces the screen's watch handler with one that only notes the file asked for, so the tap
    // can be checked by its path.
    UI::ins->records->onWatch = [&](const std::string& file) { asked = file; };
    ASSERT_TRUE(h.Tap("btnLeaderBoard"));
    const UIRecords& records = *UI::ins->records;
    EXPECT_TRUE(records.runRows[0].watch->gameObject().activeSelf());
    EXPECT_FALSE(records.runRows[1].watch->gameObject().activeSelf()) << "damaged: no WATCH";
    EXPECT_FALSE(records.runRows[2].watch->gameObject().activeSelf()) << "another version's: no WATCH";
    // The runs repeat the same play, so the row with the damaged replay can be compared with its
    // intact neighbour.
    EXPECT_EQ(records.runRows[1].score->text, records.runRows[0].score->text) << "the run itself still shows";
    EXPECT_FALSE(records.runRows[files.size()].watch->gameObject().activeSelf()) << "a free place";
    // Button names count from 1 while rows and files count from 0, so btnWatch1 belongs to
    // files[0].
    ASSERT_TRUE(h.Tap("btnWatch1"));
    EXPECT_EQ(asked, files[0]);
    EXPECT_EQ(RecordBook::ins->data().runs.size(), files.size()) << "nothing else lost";
}

TEST(RecordsScreen, TimesAndDaysReadAsAPlayerWritesThem) {
    // Rounding to a tenth comes before the split into minutes: 59.96 becomes 60.0 and so reads
    // 1:00.0, not 60.0 S. A half rounds up, as 75.25 leaves 15.25 seconds and shows 15.3. Zero
    // stands for no time at all and gives the dash.
    const struct {
        float seconds;
        const char* text;
    } times[] = {{0, "—"}, {42.46f, "42.5 S"}, {59.96f, "1:00.0"}, {75.25f, "1:15.3"}};
    for (const auto& t : times) EXPECT_EQ(UIRecords::WinTime(t.seconds), t.text) << t.seconds;
    // The day loses its leading zero and the time of day is dropped without rounding, so the last
    // millisecond still belongs to the 5th.
    EXPECT_EQ(UIRecords::DayText("2027-01-05 23:59:59.999"), "5 JAN 2027");
}

}  // namespace
