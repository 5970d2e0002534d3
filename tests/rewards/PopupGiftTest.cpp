// The timed gift: the time stored on pause, resume and quit, the gift worked out at the
// next start-up, and the two claims. Restarts reuse one data folder, as a player's phone
// would.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "backend/NativeFileStore.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/UIText.h"
#include "game/data/GameManager.h"
#include "game/data/Keys.h"
#include "game/rewards/GiftAnimation.h"
#include "game/rewards/PopupGift.h"
#include "game/screens/PopupUI.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

using testsupport::GameHarness;
using Outcome = backend::ScriptedAdvertising::Outcome;

// Follows the away gift from its arithmetic to its payout, with the whole game running. A time
// reaches the stored Offline value either directly through StoreOffline or through the game's own
// pause, resume and quit events. Launch then builds a new game on the same folder, and that folder
// is all that links one run to the next. The gift is worked out at start-up, so the time must be
// stored before Launch. The claim tests script the video's answer and compare apple counts before
// and after.
const engine::DateTime kMorning{2026, 12, 24, 9, 0, 0, 0};

// The expected figures follow 0.82 apples for each whole minute, rounded with ties to even, from
// two minutes up to just under six hours. From six hours on the gift is a flat 150, which is less
// than the 294 reached just before.
TEST(GiftApplesTest, GrowsWithTheWholeMinutesAwayAndIsCappedFromSixHours) {
    struct Case {
        double seconds;
        int apples;
    };
    // 119 s is one whole minute, and 0.82 would round to 1, yet the gift is 0: below two minutes
    // nothing is given. 179.9 s counts as two minutes, so 1.64 becomes 2. The rows at 25 and 75
    // minutes tell ties to even from rounding up, which would give 21 for 20.5.
    const Case cases[] = {
        {-3600, 0},                // clock set back
        {0, 0},
        {119, 0},                  // 1 min 59 s
        {120, 2},                  // exactly 2 min: 1.64
        {179.9, 2},                // the fraction of a minute is cut off
        {600, 8},                  // ten minutes: 8.2
        {25 * 60, 20},             // 20.5: a tie goes to the even number
        {75 * 60, 62},             // 61.5: the even number above
        {359 * 60, 294},           // 5 h 59 min
        {359 * 60 + 59.9, 294},
        {360 * 60, 150},           // 6 h
        {30 * 86400, 150},
    };
    for (const Case& c : cases) EXPECT_EQ(PopupGift::GiftApples(c.seconds), c.apples) << c.seconds << " s";
}

class PopupGiftTest : public ::testing::Test {
protected:
    // Declared before the harness so that it is destroyed after it: the game is gone before its
    // folder object is.
    testsupport::TempDir dir;
    std::unique_ptr<GameHarness> h;

    // Starts the game on the shared data folder at `now` and runs its first tick.
    void Launch(const engine::DateTime& now) {
        // The old game must go first. make_unique would build the new one before the assignment
        // destroys the old, and two games would then share one folder and the PopupGift::ins
        // pointer.
        h.reset();
        h = std::make_unique<GameHarness>(1, dir.path(), "", now);
        h->Run(1);
    }
    // Writes a stored time as an earlier run would have.
    void StoreOffline(const std::string& text) {
        backend::NativeFileStore files;
        engine::Preferences(files, dir.path()).SetString(Keys::Offline, text);
    }
    std::string Offline() { return h->host().prefs().GetString(Keys::Offline); }
    PopupGift& gift() { return *PopupGift::ins; }
    // Signs 0 and 2 are on while a gift is ready, and sign 1 is on while there is none.
    bool Shown(int sign) { return gift().btnGift[sign]->activeSelf(); }
    engine::Button& ClaimButton(int i) { return *gift().btnClaim[i]; }
    // A game started with a gift of `apples` ready (away 10 minutes gives 8).
    void LaunchWithGift(double awaySeconds = 600) {
        StoreOffline(kMorning.ToString());
        Launch(kMorning.AddSeconds(awaySeconds));
    }
};

TEST_F(PopupGiftTest, QuitThenComeBackTenMinutesLaterFindsEightApples) {
    Launch(kMorning);
    EXPECT_FALSE(gift().ready()) << "a first start never has a gift";
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(2));
    // The event is only scheduled here; the tick run next delivers it and stores the time.
    h->host().QuitAt(h->host().nextTick());
    h->Run(1);
    auto quitTime = engine::DateTime::Parse(Offline());
    ASSERT_TRUE(quitTime.has_value()) << Offline();

    // Counted from the time really stored and not from kMorning, since the clock has moved on
    // while the game ran. Ten whole minutes give 8.2, so 8 apples.
    Launch(quitTime->AddSeconds(600));
    EXPECT_TRUE(gift().ready());
    EXPECT_EQ(gift().countApple, 8);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(2));
}

TEST_F(PopupGiftTest, AResumeRewritesTheTimeSoTimeInTheBackgroundDoesNotCount) {
    Launch(kMorning);
    h->host().PauseAt(h->host().nextTick());
    // The clock jumps three hours on the tick after the pause, the same tick that resumes, so the
    // stored pause time is stale until the resume writes over it.
    h->host().AdvanceClockAt(h->host().nextTick() + 1, 3 * 3600);
    h->host().ResumeAt(h->host().nextTick() + 1);
    h->Run(2);
    auto resumed = engine::DateTime::Parse(Offline());
    ASSERT_TRUE(resumed.has_value());
    EXPECT_GE(engine::DateTime::SecondsBetween(kMorning, *resumed), 3 * 3600.0);

    // The app is killed without a quit event; only the resume's time counts.
    Launch(resumed->AddSeconds(60));
    EXPECT_FALSE(gift().ready());
}

TEST_F(PopupGiftTest, AClockPastTheYear9999LeavesTheStoredTimeAsItWas) {
    Launch(engine::DateTime{9999, 12, 31, 23, 0, 0, 0});
    h->host().PauseAt(h->host().nextTick());
    h->Run(1);
    const std::string stored = Offline();
    // The pause must have left a readable time first; otherwise the comparison at the end could
    // pass on a value that was already bad.
    ASSERT_TRUE(engine::DateTime::Parse(stored).has_value()) << stored;
    h->host().AdvanceClockAt(h->host().nextTick(), 2 * 3600);  // into the year 10000
    h->host().QuitAt(h->host().nextTick());
    h->Run(1);
    EXPECT_EQ(Offline(), stored) << "nothing that cannot be read back is written";
}

TEST_F(PopupGiftTest, AnUnreadableOrFutureStoredTimeGivesNoGift) {
    // One value cannot be parsed, and the other lies two hours ahead of the clock, which makes the
    // time away negative.
    for (const std::string& stored : {std::string("last tuesday"), kMorning.AddSeconds(7200).ToString()}) {
        StoreOffline(stored);
        engine::Log::TakeLines();
        Launch(kMorning);
        EXPECT_FALSE(gift().ready()) << stored;
        EXPECT_TRUE(Shown(1)) << stored;
    }
    // The unreadable value named the key; the next event writes a good time over it.
    StoreOffline("last tuesday");
    // Empties the log first, so a warning found below comes from this launch and not from the loop
    // above.
    engine::Log::TakeLines();
    Launch(kMorning);
    bool warned = false;
    for (auto& line : engine::Log::TakeLines()) warned |= line.find("\"Offline\"") != std::string::npos;
    EXPECT_TRUE(warned);
    h->host().PauseAt(h->host().nextTick());
    h->Run(1);
    EXPECT_TRUE(engine::DateTime::Parse(Offline()).has_value()) << Offline();
}

TEST_F(PopupGiftTest, TheTextsShowTheGiftAndTheButtonsWakeAfterThePopupSettles) {
    LaunchWithGift();
    // Set after the launch. The labels still read 8 and 8 × 3 = 24, while a claim would pay by the
    // multiplier.
    h->manager().rewardMultiplier = 2;
    ASSERT_TRUE(h->Tap("btnGift"));
    EXPECT_EQ(h->Popup(), MenuPopup::Gift);
    EXPECT_TRUE(gift().IsShown());
    EXPECT_EQ(gift().txtCountApple->text, "+8") << "the texts leave the multiplier out";
    EXPECT_EQ(gift().txtCountAppleX3->text, "+24");
    // The two waits bracket the moment the buttons wake: a tap at 0.5 s is refused, and at 0.6 s
    // both are live. Other tests wait 0.6 s before they claim for this reason.
    h->RunSeconds(0.5);
    EXPECT_FALSE(h->Tap("btnClaim"));
    h->RunSeconds(0.1);
    EXPECT_TRUE(ClaimButton(0).interactable);
    EXPECT_TRUE(ClaimButton(1).interactable);
}

struct ClaimCase {
    const char* name;
    bool video;
    Outcome outcome;
    int doubleGiftRate;  // ownedRate of power-up record 2
    // A video pays three times and a doubled gift twice, so both together make 6.
    int paidTimes;       // payments of the plain gift times the multiplier
    const char* trigger;
};

// GoogleTest finds this by argument lookup; without it a failing case would be printed as raw
// bytes.
void PrintTo(const ClaimCase& c, std::ostream* os) { *os << c.name; }

// Adds the parameter to the shared fixture in a class of its own, so PopupGiftTest stays usable
// with plain TEST_F.
class PopupGiftClaimTest : public PopupGiftTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(PopupGiftClaimTest, PaysTheGiftTimesTheMultiplierThenCloses) {
    const ClaimCase& c = GetParam();
    LaunchWithGift();
    h->manager().rewardMultiplier = 2;
    // A rate of 0 or 100 takes chance out of the doubling, so the payment can be checked to the
    // apple.
    h->manager().dataItem.at(2)->ownedRate = c.doubleGiftRate;
    h->host().ads().SetDefaultOutcome(c.outcome);
    ASSERT_TRUE(h->Tap("btnGift"));
    h->RunSeconds(0.6);
    const int before = h->manager().countApple;
    ASSERT_TRUE(h->Tap(c.video ? "btnClaimX3" : "btnClaim"));
    EXPECT_FALSE(h->Tap("btnClaim")) << "held while the claim runs";
    EXPECT_FALSE(h->Tap("btnClaimX3"));
    // Forces the button live and clicks it directly, past the tap check, to show that the claim
    // refuses a second start even when the button does not.
    ClaimButton(0).interactable = true;  // even a press that got through pays nothing more
    ClaimButton(0).Click();
    h->RunSeconds(6);
    // The amounts run from 8 × 2 × 1 = 16 for the plain claim to 8 × 2 × 6 = 96 for a video paid
    // twice.
    EXPECT_EQ(h->manager().countApple - before, 8 * 2 * c.paidTimes);
    EXPECT_EQ(gift().claimAnim->lastTrigger(), c.trigger);
    EXPECT_FALSE(gift().ready());
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(2));
    EXPECT_EQ(h->Popup(), MenuPopup::None);
    EXPECT_FALSE(gift().IsShown());
}

INSTANTIATE_TEST_SUITE_P(
    Claims, PopupGiftClaimTest,
    ::testing::Values(ClaimCase{"Plain", false, Outcome::Success, 0, 1, "Claim"},
                      ClaimCase{"PlainPaidTwice", false, Outcome::Success, 100, 2, "Claim"},
                      ClaimCase{"Video", true, Outcome::Success, 0, 3, "ClaimX3"},
                      ClaimCase{"VideoPaidTwice", true, Outcome::Success, 100, 6, "ClaimX3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupGiftTest, ClosingThePopupKeepsTheGiftForLater) {
    LaunchWithGift();
    ASSERT_TRUE(h->Tap("btnGift"));
    h->RunSeconds(0.6);
    const int before = h->manager().countApple;
    ASSERT_TRUE(h->Tap("btnClose"));
    EXPECT_EQ(h->Popup(), MenuPopup::None);
    EXPECT_EQ(h->manager().countApple, before);
    EXPECT_TRUE(gift().ready());
    EXPECT_TRUE(Shown(0));
    // The second opening shows that closing left the gift claimable, and the wait is needed again
    // because the buttons wake anew with the popup.
    ASSERT_TRUE(h->Tap("btnGift"));
    h->RunSeconds(0.6);
    ASSERT_TRUE(h->Tap("btnClaim"));
    EXPECT_FALSE(h->Tap("btnClose")) << "no leaving in the middle of a claim";
}

TEST_F(PopupGiftTest, AFailedVideoChangesNothingAndThePlainClaimStillWorks) {
    LaunchWithGift();
    // With no chance of doubling, the later plain claim pays exactly 8.
    h->manager().dataItem.at(2)->ownedRate = 0;
    h->host().ads().QueueOutcome(Outcome::Failure);
    ASSERT_TRUE(h->Tap("btnGift"));
    h->RunSeconds(0.6);
    const int before = h->manager().countApple;
    ASSERT_TRUE(h->Tap("btnClaimX3"));
    h->RunSeconds(3);
    EXPECT_EQ(h->manager().countApple, before);
    EXPECT_TRUE(gift().ready());
    EXPECT_TRUE(gift().IsShown());
    ASSERT_TRUE(h->Tap("btnClaim"));
    h->RunSeconds(3);
    EXPECT_EQ(h->manager().countApple, before + 8);
}

TEST_F(PopupGiftTest, APlainClaimPressedWhileTheVideoPlaysIsIgnored) {
    LaunchWithGift();
    h->manager().dataItem.at(2)->ownedRate = 0;
    // Held leaves the video unanswered until AnswerHeld, which opens a gap in which the plain
    // claim can be tried.
    h->host().ads().QueueOutcome(Outcome::Held);
    ASSERT_TRUE(h->Tap("btnGift"));
    h->RunSeconds(0.6);
    const int before = h->manager().countApple;
    ASSERT_TRUE(h->Tap("btnClaimX3"));
    gift().StartClaim();  // what a stray press would reach
    h->host().ads().AnswerHeld(true);
    h->RunSeconds(3);
    // Only the video's 8 × 3 arrives; a plain claim paid as well would make it 32.
    EXPECT_EQ(h->manager().countApple, before + 24);
}

}  // namespace
