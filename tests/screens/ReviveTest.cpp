// The revive offer after a failed throw, as a player meets it: a seven-second countdown,
// the decline button after three seconds, a video that continues the same run, and the
// ways the offer ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "game/data/GameManager.h"
#include "game/play/ControlGame.h"
#include "game/play/ControlKnife.h"
#include "game/screens/Revive.h"
#include "game/screens/UI.h"
#include "game/screens/UIGamePlay.h"
#include "game/target/ControlTarget.h"
#include "support/GameHarness.h"

namespace {

using backend::ScriptedAdvertising;
using testsupport::GameHarness;

// Every test begins with the revive offer just opened, so the waits in the tests count from that
// moment. SetUp brings a real run to its failed throw instead of opening the offer directly, which
// leaves score, stuck knives and game status as a player would have them.
class ReviveTest : public ::testing::Test {
protected:
    GameHarness h;
    // Null until SetUp has reached the offer. The popup belongs to the gameplay screen; this
    // pointer only refers to it.
    Revive* revive = nullptr;

    // Fails the second throw of a run with no rescue rolls, and waits for the offer.
    void SetUp() override {
        h.StartRun();
        h.manager().dataItem.at(0)->ownedRate = 0;
        h.manager().dataItem.at(1)->ownedRate = 0;
        // The target has to stand still: the first knife sticks, and the second flies at the same
        // spot and strikes it, which is the failed throw.
        h.game().target->baseSpeed = 0;
        h.game().target->ChangeStage(0);
        h.ThrowAndSettle();
        h.ThrowAndSettle();
        revive = UI::ins->gamePlay->uiRevive;
        // If the offer does not come, this fatal failure in SetUp keeps the test body from running
        // on without it.
        ASSERT_TRUE(h.RunUntil([&] { return revive->IsShown(); }, 60));
    }
    int Count(const std::string& sound) {
        auto s = h.host().audio().Started();
        return int(std::count(s.begin(), s.end(), sound));
    }
    bool NoThanksShown() { return revive->btnNoThanks->activeSelf(); }
};

TEST_F(ReviveTest, DecliningOrLettingTheCountdownRunOutEndsTheRunOnce) {
    struct Way {
        const char* name;
        bool press;
    } ways[] = {{"the decline button", true}, {"the countdown", false}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // The fixture has already called SetUp for the first way. The second way plays another run
        // up to a new offer in the same game.
        if (&way != ways) SetUp();
        // The waits of 2.9 s and 0.2 s lie on both sides of the three-second mark. In the
        // countdown case another 4.0 s makes 7.1 s, just past the seven seconds.
        h.RunSeconds(2.9);
        EXPECT_FALSE(NoThanksShown()) << "hidden for the first three seconds";
        h.RunSeconds(0.2);
        EXPECT_TRUE(NoThanksShown());
        if (way.press) ASSERT_TRUE(h.Tap("btnNoThanks"));
        else h.RunSeconds(4.0);
        h.RunSeconds(0.3);
        EXPECT_EQ(UI::ins->current, MenuUI::EndGame);
        EXPECT_FALSE(revive->IsShown()) << "it went with the gameplay screen";
        // The count is kept and the game runs on well beyond a whole countdown. A timer left
        // running would show up as one more interstitial or a change of screen.
        int interstitials = h.host().ads().Interstitials();
        h.RunSeconds(15);
        EXPECT_EQ(h.host().ads().Interstitials(), interstitials) << "no second decline";
        EXPECT_EQ(UI::ins->current, MenuUI::EndGame);
    }
}

// The throw key mashed through the failed throw must not spend the offer unseen: for its
// first half second the popup takes no key, press or tap, and the focus lands on nothing.
TEST_F(ReviveTest, MashingTheThrowKeyThroughAFailedThrowKeepsTheOfferOpen) {
    h.Run(2);
    h.Key(engine::Key::Space);  // three ticks after it opened
    h.Key(engine::Key::Enter);
    ASSERT_TRUE(h.Tap("btnContinue"));
    h.host().PressNext({0, -100});  // a finger on the video button
    h.Run(1);
    EXPECT_TRUE(revive->IsShown());
    EXPECT_EQ(h.host().ads().VideosShown(), 0);
    EXPECT_EQ(h.engine().navigator().focused(), nullptr) << "no button wears the ring yet";

    h.RunSeconds(0.5);
    h.Key(engine::Key::Enter);  // the guard has passed: the focus lands on the video
    EXPECT_EQ(h.host().ads().VideosShown(), 1);
}

TEST_F(ReviveTest, WithThreeCoinsDecliningLeadsToTheChest) {
    h.manager().countDola = 3;
    // Calls the handler directly, since the button is still hidden this early in the offer. With
    // three coins it leads to the chest instead of the end screen.
    revive->Nothanks();
    h.RunSeconds(0.3);
    EXPECT_EQ(h.Screen(), MenuUI::Chest);
}

TEST_F(ReviveTest, AWatchedVideoContinuesTheSameRun) {
    // Score and stuck knives are noted before the video; finding them unchanged is what shows that
    // the same run goes on.
    int score = h.manager().scoreKnife;
    int stuck = h.StuckKnives();
    h.RunSeconds(2);
    ASSERT_TRUE(h.Tap("btnContinue"));  // the scripted video succeeds at once
    ASSERT_TRUE(h.Tap("btnContinue"));  // a second tap while the bar closes
    h.RunSeconds(0.3);
    EXPECT_FALSE(revive->IsShown());
    EXPECT_EQ(h.game().gameStatus, GameStatus::Play);
    EXPECT_EQ(h.manager().scoreKnife, score);
    EXPECT_EQ(h.StuckKnives(), stuck);
    // Two taps but one video: the second tap still finds the button but must not start another.
    EXPECT_EQ(h.host().ads().VideosShown(), 1);
    ControlKnife* ready = h.game().knifeSpawn;
    EXPECT_TRUE(ready->gameObject().activeSelf() && !ready->isPlugin) << "a new ready knife";
}

TEST_F(ReviveTest, AVideoThatFailsContinuesNothingAndTheOfferGoesOn) {
    h.RunSeconds(2);
    // The outcome has to be queued before the tap, because the scripted video answers at once.
    h.host().ads().QueueOutcome(ScriptedAdvertising::Outcome::Failure);
    ASSERT_TRUE(h.Tap("btnContinue"));
    h.RunSeconds(0.5);
    EXPECT_TRUE(revive->IsShown());
    EXPECT_NE(h.game().gameStatus, GameStatus::Play);
    // The countdown neither stops nor starts again: 7 s less the 2 s before the tap and the 0.5 s
    // after it leaves 4.5 s. The tolerance allows for the step size.
    EXPECT_NEAR(revive->timeRevive, 4.5f, 0.05f) << "the countdown goes on";
    h.RunSeconds(4.7);
    EXPECT_EQ(UI::ins->current, MenuUI::EndGame) << "and runs out as usual";
}

TEST_F(ReviveTest, NothingCountsDownWhileTheVideoCoversTheGame) {
    h.RunSeconds(1);
    // A held video stays open until AnswerHeld is called, so the test decides how long the game is
    // covered.
    h.host().ads().QueueOutcome(ScriptedAdvertising::Outcome::Held);
    ASSERT_TRUE(h.Tap("btnContinue"));
    float left = revive->timeRevive;
    std::uint64_t tick = h.engine().tickCount();
    // Twenty seconds would outlast both the countdown and the reveal if either still ran.
    h.RunSeconds(20);
    EXPECT_EQ(h.engine().tickCount(), tick) << "the game holds still behind the video";
    EXPECT_EQ(revive->timeRevive, left);
    EXPECT_FALSE(NoThanksShown()) << "the reveal waits too";

    h.host().ads().AnswerHeld(true);
    h.RunSeconds(0.3);
    EXPECT_EQ(h.game().gameStatus, GameStatus::Play);
}

TEST_F(ReviveTest, ReopeningRestartsTheCountdownTheSlideAndTheReveal) {
    h.RunSeconds(2);
    h.game().UIRevive();  // the extra continue opens the offer again
    // Exact, because the game has not moved a step since the offer was opened again.
    EXPECT_EQ(revive->timeRevive, 7.0f);
    EXPECT_EQ(revive->knife->anchoredPosition, revive->posBegin);
    // The first opening would have revealed the button one second into this wait, so its absence
    // shows that the old timer is gone.
    h.RunSeconds(2);
    EXPECT_FALSE(NoThanksShown()) << "the first opening's reveal was dropped";
    h.RunSeconds(1.1);
    EXPECT_TRUE(NoThanksShown());
    // The wait since reopening is 2 s plus 1.1 s, which is past the reveal and leaves 3.9 s of the
    // seven.
    EXPECT_NEAR(revive->timeRevive, 3.9f, 0.05f);
}

}  // namespace
