// The end of a run: the score and stage (or the failed challenge step), the best-score
// badge, an interstitial and the game-over sound each time, and the ways on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIText.h"
#include "game/data/GameManager.h"
#include "game/data/RecordBook.h"
#include "game/play/ControlGame.h"
#include "game/screens/Revive.h"
#include "game/screens/UI.h"
#include "game/screens/UIEndGame.h"
#include "game/screens/UIGamePlay.h"
#include "game/target/ControlTarget.h"
#include "support/GameHarness.h"

namespace {

using backend::ScriptedAdvertising;
using testsupport::GameHarness;

// Plays a run to its end and checks what the end screen shows, sounds, pays and leads to. A run is
// started before each test; the tests that need a real ending then call the helper that loses it,
// while the others set the manager, the record book or the challenge by hand and show the screen
// directly. Taps and keys go through the harness, and time moves only when a test runs it, so a
// check placed right after a tap sees the state before any fade or easing.
class UIEndGameTest : public ::testing::Test {
protected:
    GameHarness h;
    UIEndGame* end = nullptr;

    void SetUp() override {
        h.StartRun();
        end = UI::ins->endGame;
    }
    // Lands one knife, fails the next with no rescue, and declines the revive.
    void EndRun() {
        // Both rates go to zero before the throws, so that no rescue can turn the second throw
        // into a success.
        h.manager().dataItem.at(0)->ownedRate = 0;
        h.manager().dataItem.at(1)->ownedRate = 0;
        // With the target standing still the second knife arrives where the first one stuck, which
        // is what ends the run.
        h.game().target->baseSpeed = 0;
        h.game().target->ChangeStage(0);
        h.ThrowAndSettle();
        h.ThrowAndSettle();
        Revive* revive = UI::ins->gamePlay->uiRevive;
        // A failed ASSERT leaves this helper only, not the test that called it, so later failures
        // in that test may just follow from this one.
        ASSERT_TRUE(h.RunUntil([&] { return revive->IsShown(); }, 60));
        h.RunSeconds(3.1);  // the decline button shows after three seconds
        ASSERT_TRUE(h.Tap("btnNoThanks"));
        ASSERT_TRUE(h.RunUntil([&] { return UI::ins->current == MenuUI::EndGame; }, 30));
    }
    int Count(const std::string& sound) {
        // Counts over every sound started since the host began, so a second showing is expected to
        // read 2 and not 1.
        auto s = h.host().audio().Started();
        return int(std::count(s.begin(), s.end(), sound));
    }
};

TEST_F(UIEndGameTest, ARunEndsOnItsScoreAndStageWithAnAdvertAndTheGameOverSound) {
    EndRun();
    EXPECT_EQ(end->txtScore->text, "1");
    EXPECT_EQ(end->txtStage->text, "STAGE 1");
    EXPECT_TRUE(end->imageScore->gameObject().activeSelf());
    EXPECT_FALSE(end->imageFailedChallenge->gameObject().activeSelf());
    // EndRun stops as soon as the screen is current, so the starting size can still be read here;
    // 0.35 seconds later the easing is over.
    EXPECT_EQ(end->imageScore->transform().localScale.x, 3.0f) << "the score lands from large";
    h.RunSeconds(0.35);
    EXPECT_FLOAT_EQ(end->imageScore->transform().localScale.x, 1.0f);
    EXPECT_EQ(h.host().ads().Interstitials(), 1);
    EXPECT_EQ(Count("GameOver"), 1);

    end->ShowEndGame();
    EXPECT_EQ(h.host().ads().Interstitials(), 2) << "every time the screen shows";
    EXPECT_EQ(Count("GameOver"), 2);
}

TEST_F(UIEndGameTest, TheBestBadgeMarksARunThatBeatEveryRecordedRun) {
    // The rows build on each other: 0 is no best even with nothing recorded, 5 beats 0, a second 5
    // only ties, 3 is lower, and 8 beats 5.
    struct Case {
        int score;
        bool badge;
    } runs[] = {{0, false}, {5, true}, {5, false}, {3, false}, {8, true}};
    // One after another, as the record book sees them: an equal score is no new best.
    for (const Case& c : runs) {
        RecordBook::ins->BeginRun(ModePlay::Normal, 0);
        h.manager().scoreKnife = c.score;
        // This is the record book's EndRun, not the fixture's. It comes after the score is set and
        // before the screen shows.
        RecordBook::ins->EndRun();
        end->ShowEndGame();
        EXPECT_EQ(end->imageBest->activeSelf(), c.badge) << c.score;
    }
}

TEST_F(UIEndGameTest, AFailedChallengeShowsItsStepInsteadOfTheScore) {
    h.game().modePlay = ModePlay::Challenge;
    h.game().idChallenge = 1;
    DataChallenge& c = *h.manager().dataChallenges.at(1);
    // The step counts from zero and the text from one, so 2 reads as CHALLENGE 3.
    c.levelBoss = 2;
    end->ShowEndGame();
    EXPECT_EQ(end->txtFailed->text, c.DisplayName() + "\n CHALLENGE 3 FAILED!");
    EXPECT_FALSE(end->imageScore->gameObject().activeSelf());
    EXPECT_TRUE(end->imageFailedChallenge->gameObject().activeSelf());
}

TEST_F(UIEndGameTest, TheScreenHidesBeforeOneWayOnIsTaken) {
    EndRun();
    h.WaitForGuards();
    ASSERT_TRUE(h.Tap("btnKnifeShop"));
    // The tap still succeeds, because the button takes the press; what matters is that it leads
    // nowhere.
    ASSERT_TRUE(h.Tap("btnRestart"));  // pressed during the hide: ignored
    // At 0.2 seconds the fade is under way and at 0.5 it is over.
    h.RunSeconds(0.2);
    EXPECT_EQ(h.Screen(), MenuUI::EndGame);
    EXPECT_LT(end->_canvasGroup->alpha, 1.0f) << "fading out";
    h.RunSeconds(0.3);
    EXPECT_EQ(h.Screen(), MenuUI::Shop) << "the shop, not a new run";

    // Restart stays last, since the checks after the loop look at the new run it begins.
    struct Way {
        const char* button;
        MenuUI screen;
    } ways[] = {{"btnGetMoreKnife", MenuUI::Shop}, {"btnHome", MenuUI::Home}, {"btnRestart", MenuUI::GamePlay}};
    for (const Way& way : ways) {
        end->ShowEndGame();
        EXPECT_EQ(end->_canvasGroup->alpha, 1.0f);
        h.WaitForGuards();
        ASSERT_TRUE(h.Tap(way.button));
        h.RunSeconds(0.5);
        EXPECT_EQ(h.Screen(), way.screen) << way.button;
    }
    EXPECT_EQ(UI::ins->current, MenuUI::GamePlay);
    EXPECT_EQ(h.game().gameStatus, GameStatus::Play);
    EXPECT_EQ(h.manager().scoreKnife, 0);
}

TEST_F(UIEndGameTest, TheKeyboardTakesTheFocusedWayOnly) {
    EndRun();
    h.WaitForGuards();
    int apples = h.manager().countApple;
    h.Key(engine::Key::Tab);  // from PLAY AGAIN to FREE APPLES
    h.Key(engine::Key::Enter);
    // Longer than the half second a way on needs, so a run started by the same Enter would show by
    // now.
    h.RunSeconds(0.6);
    EXPECT_GT(h.manager().countApple, apples);
    EXPECT_EQ(h.Screen(), MenuUI::EndGame) << "no new run besides";
}

TEST_F(UIEndGameTest, ApplesForAVideoArePaidOnlyForAWatchedVideo) {
    EndRun();
    h.WaitForGuards();
    int rate = h.manager().dataItem.at(4)->ownedRate = 7;
    // The second success shows that the offer can be taken again on the same screen.
    struct Case {
        ScriptedAdvertising::Outcome outcome;
        int paid;
    } cases[] = {{ScriptedAdvertising::Outcome::Failure, 0},
                 {ScriptedAdvertising::Outcome::Success, UIEndGame::kMoreAppleBase + rate},
                 {ScriptedAdvertising::Outcome::Success, UIEndGame::kMoreAppleBase + rate}};  // again
    for (const Case& c : cases) {
        int before = h.manager().countApple;
        h.host().ads().QueueOutcome(c.outcome);
        ASSERT_TRUE(h.Tap("btnMoreApple"));
        EXPECT_EQ(h.manager().countApple - before, c.paid);
    }
}

}  // namespace
