// The throwing game as a player meets it: a run starts, a press throws the ready knife,
// it sticks and counts, or it hits a stuck knife and the rescues are rolled in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Rigidbody2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/UIImage.h"
#include "game/data/GameManager.h"
#include "game/data/Keys.h"
#include "game/play/ControlGame.h"
#include "game/play/ControlKnife.h"
#include "game/screens/Revive.h"
#include "game/screens/UI.h"
#include "game/screens/UIEndGame.h"
#include "game/screens/UIGamePlay.h"
#include "game/shop/UIShop.h"
#include "game/target/ControlTarget.h"
#include "support/GameHarness.h"

namespace {

using testsupport::GameHarness;

// Plays real throws through the harness and checks the knife, the target, the counters, the sounds
// and the screens that follow. The fixture starts a run for each test; StopTarget and SetRate then
// take the chance out of it, so that a second throw surely hits the first knife and a rescue
// surely comes or stays away. Tests keep a pointer to knifeSpawn before throwing, because after a
// landing it points to the next knife. The tests further down use their own harness, for the debug
// keys, the spacing of knives and starting a run from the keyboard.
class ThrowingTest : public ::testing::Test {
protected:
    GameHarness h;
    void SetUp() override { h.StartRun(); }
    // Keeps the target still, so that two throws in a row meet at the same spot.
    void StopTarget() {
        // The base speed must be zeroed first: ChangeStage copies it into the current speed, so
        // the other order would leave the target turning.
        h.game().target->baseSpeed = 0;
        h.game().target->ChangeStage(0);
    }
    // Item 0 is the second chance and item 1 the extra continue. A rate of 0 keeps the rescue away
    // and 100 makes it certain.
    void SetRate(int item, int rate) { h.manager().dataItem.at(item)->ownedRate = rate; }
    bool ReviveOpen() { return UI::ins->gamePlay->uiRevive->IsShown(); }
    std::vector<std::string> Sounds() { return h.host().audio().Started(); }
    bool Played(const std::string& a, const std::string& b = "") {
        // The list is kept in a local because each call to Sounds returns a fresh copy, and
        // iterators from two copies must not be compared.
        auto s = Sounds();
        // Some sounds come in two variants picked by the game, so either name will do. An empty
        // second name is skipped.
        return std::find(s.begin(), s.end(), a) != s.end() || (!b.empty() && std::find(s.begin(), s.end(), b) != s.end());
    }
};

TEST_F(ThrowingTest, ALandedKnifeSticksTurnsWithTheTargetAndCounts) {
    ASSERT_EQ(h.game().gameStatus, GameStatus::Play);
    // Counts down to the end of the stage: each knife that sticks takes one off.
    int toLand = h.game().countKnifeNextStage;
    ControlKnife* thrown = h.game().knifeSpawn;
    h.ThrowAndSettle();

    EXPECT_TRUE(thrown->isPlugin);
    EXPECT_EQ(thrown->transform().parent(), &h.game().target->transform());
    EXPECT_EQ(h.game().countKnifeNextStage, toLand - 1);
    EXPECT_EQ(h.manager().scoreKnife, 1);
    EXPECT_TRUE(Played("TargetHit1", "TargetHit2"));
    // Icons go dark from the end of the list: with 7 knives still to land, the first landing
    // blackens icon 6.
    EXPECT_EQ(UI::ins->gamePlay->listKnifeIcon.at(toLand - 1)->color, engine::Color::Black());
    EXPECT_NE(h.game().knifeSpawn, thrown) << "the next knife is ready";
    // Pulled onto the rim, 2 units from the centre, whatever depth it reached.
    engine::Vec3 d = thrown->transform().position() - h.game().target->transform().position();
    EXPECT_NEAR(d.Length(), 2.0f, 0.02f);
    float before = thrown->transform().rotation();
    h.Run(10);
    // Ten ticks at 2.5 degrees each make 25, and clockwise turns count as negative. The knife
    // follows because it is now a child of the target.
    EXPECT_NEAR(thrown->transform().rotation(), before - 25.0f, 0.01f) << "it turns with the target";
}

TEST_F(ThrowingTest, ThrowReachesTheRimInAboutATenthOfASecond) {
    ControlKnife* thrown = h.game().knifeSpawn;
    h.Press();
    int ticks = 1;
    // The limit of 60 keeps a knife that misses from hanging the test.
    while (!thrown->isPlugin && ticks < 60) {
        h.Run(1);
        ++ticks;
    }
    EXPECT_GE(ticks, 3);
    // At 60 ticks a second, 3 to 9 ticks are 0.05 to 0.15 seconds.
    EXPECT_LE(ticks, 9);
}

TEST_F(ThrowingTest, PressesOutsidePlayLaunchNothing) {
    for (GameStatus status : {GameStatus::None, GameStatus::Win, GameStatus::EndGame}) {
        // The status is set by hand while a ready knife is still waiting, so the status is the one
        // thing that can hold the throw back.
        h.game().gameStatus = status;
        ControlKnife* knife = h.game().knifeSpawn;
        engine::Vec3 before = knife->transform().position();
        h.Press();
        h.Run(5);
        EXPECT_EQ(knife->r2D->velocity, engine::Vec2{}) << GameStatusName(status);
        EXPECT_NEAR(knife->transform().position().y, before.y, 1e-4) << GameStatusName(status);
    }
}

TEST_F(ThrowingTest, StageOneTurnsTwoAndAHalfDegreesClockwisePerTick) {
    ControlTarget* target = h.game().target;
    // Starting the routine again makes the four measured ticks begin at its first step: 4 times
    // -2.5 is -10 degrees.
    target->ChangeStage(0);
    float before = target->transform().rotation();
    h.Run(4);
    EXPECT_NEAR(target->transform().rotation() - before, -10.0f, 1e-3);
}

TEST_F(ThrowingTest, ChangeStageOutOfRangeKeepsTheRoutineButResetsTheSpeed) {
    ControlTarget* target = h.game().target;
    target->ChangeStage(2);  // 1.5 x counter-clockwise
    // One id above the valid range and one below it.
    for (int id : {29, -1}) {
        // Both fields get values that differ from the reset state, so the checks below can tell
        // that the reset really ran.
        target->speed = 99;
        target->isSetTime = true;
        target->ChangeStage(id);
        EXPECT_FLOAT_EQ(target->speed, target->baseSpeed) << id;
        EXPECT_FALSE(target->isSetTime) << id;
        float before = target->transform().rotation();
        h.Run(2);
        // Routine 2 is still the one turning: 1.5 times 2.5 is 3.75 degrees a tick, and the
        // positive sign means counter-clockwise.
        EXPECT_NEAR(target->transform().rotation() - before, 2 * 3.75f, 1e-3) << id;
    }
}

TEST_F(ThrowingTest, TargetBouncesUpAndBackWhenAKnifeLands) {
    ControlTarget* target = h.game().target;
    // oldPos is the resting place the bounce must come back to.
    float rest = target->oldPos.y;
    ControlKnife* knife = h.game().knifeSpawn;
    h.Press();
    ASSERT_TRUE(h.RunUntil([&] { return knife->isPlugin; }, 30));
    h.Run(2);
    EXPECT_GT(target->transform().position().y, rest + 0.02f);
    // Together with the two ticks above, the whole bounce is over ten ticks after the landing, a
    // sixth of a second.
    h.Run(8);
    EXPECT_NEAR(target->transform().position().y, rest, 1e-4);
}

TEST_F(ThrowingTest, HittingAStuckKnifeFailsAndOpensTheReviveWithoutRescue) {
    // Without this a second chance could answer the failure and the revive would not be what
    // opens.
    SetRate(0, 0);
    StopTarget();
    h.ThrowAndSettle();
    ControlKnife* second = h.game().knifeSpawn;
    h.ThrowAndSettle();
    EXPECT_EQ(h.game().gameStatus, GameStatus::EndGame);
    EXPECT_FALSE(second->isPlugin) << "a failed knife does not stick";
    EXPECT_TRUE(Played("KnifeHit1", "KnifeHit2"));
    // The count covers both throws, so the knife that stuck caused no vibration.
    EXPECT_EQ(h.host().device().Vibrations(), 1);
    // Checked before the half second is up, which shows that the revive waits and does not open
    // with the hit.
    EXPECT_FALSE(ReviveOpen());
    h.RunSeconds(0.5);
    EXPECT_TRUE(ReviveOpen()) << "the revive opens 0.5 s after the failure";
    EXPECT_FALSE(second->gameObject().activeSelf()) << "the failed knife is removed";
}

TEST_F(ThrowingTest, VibrationFollowsTheSetting) {
    SetRate(0, 0);
    StopTarget();
    // The run is already under way here, so the setting has to be looked up when the knife fails,
    // not remembered from the start.
    h.host().prefs().SetInt(Keys::Vibration, 0);
    h.ThrowAndSettle();
    h.ThrowAndSettle();
    // Makes sure there was a failure at all; otherwise zero vibrations would prove nothing.
    EXPECT_EQ(h.game().gameStatus, GameStatus::EndGame);
    EXPECT_EQ(h.host().device().Vibrations(), 0);
}

// The first knife stays stuck in a still target, so each later throw hits it and fails. Each
// failure uses up one rescue, and the next failure falls through to the one after it.
TEST_F(ThrowingTest, RescuesComeInOrderSecondChanceReviveExtraContinueThenTheEnd) {
    SetRate(0, 100);  // the second chance always answers, once per run
    SetRate(1, 100);  // and so does the extra continue
    StopTarget();
    h.ThrowAndSettle();
    // Read after the one good landing, so it must still hold once the second chance has given the
    // throw back.
    int toLand = h.game().countKnifeNextStage;

    h.ThrowAndSettle();  // failure 1: second chance
    EXPECT_TRUE(h.game().isSecondChance);
    EXPECT_TRUE(Played("SecondChance"));
    h.RunSeconds(1.7);
    EXPECT_EQ(h.game().gameStatus, GameStatus::Play);
    EXPECT_EQ(h.game().countKnifeNextStage, toLand) << "the failed throw does not count";

    // The rate is still 100, but isSecondChance is already set, so this failure passes on to the
    // revive.
    h.ThrowAndSettle();  // failure 2: the revive
    h.RunSeconds(0.6);
    ASSERT_TRUE(ReviveOpen());
    UI::ins->gamePlay->uiRevive->Continue();  // the scripted video succeeds
    h.RunSeconds(0.3);
    EXPECT_EQ(h.game().gameStatus, GameStatus::Play);
    EXPECT_FALSE(ReviveOpen());

    h.ThrowAndSettle();  // failure 3: the extra continue reopens the revive
    h.RunSeconds(0.6);
    EXPECT_TRUE(h.game().isExtraContinue);
    EXPECT_TRUE(Played("Extra"));
    h.RunSeconds(1.8);
    ASSERT_TRUE(ReviveOpen());
    UI::ins->gamePlay->uiRevive->Continue();
    h.RunSeconds(0.3);

    // All three rescues are spent by now, which leaves the end screen.
    h.ThrowAndSettle();  // failure 4: the run ends on the end screen
    h.RunSeconds(0.6);
    EXPECT_EQ(UI::ins->current, MenuUI::EndGame);
}

TEST_F(ThrowingTest, ThreeCoinsSendTheEndOfARunToTheChestAndKeepThePlayField) {
    SetRate(0, 0);
    SetRate(1, 0);
    StopTarget();
    h.manager().countDola = 3;
    // These flags mark both rescues as used, and the rates above rule out the rest, so a single
    // failure ends the run.
    h.game().isRevie = true;          // the revive was already offered
    h.game().isExtraContinue = true;  // and the extra continue granted
    h.ThrowAndSettle();
    h.ThrowAndSettle();
    h.RunSeconds(0.6);
    EXPECT_NE(UI::ins->current, MenuUI::GamePlay) << "the run is over";
    EXPECT_GT(h.StuckKnives(), 0) << "knives and targets are not cleared on the way to the chest";
}

TEST_F(ThrowingTest, AllKnifePicksAmongOwnedKnives) {
    auto& knives = h.manager().dataKnife;
    for (int id : {3, 7, 11}) knives.at(id)->isUnlock = true;
    // The shop's list of owned knives is rebuilt here, after the unlocks; the names gathered below
    // are read from that list.
    UI::ins->shop->UpdateShop(3);
    std::set<std::string> owned;
    for (auto& item : UI::ins->shop->owenKnife) owned.insert(knives.at(item->id)->spriteKnife);

    auto spritesOfReadyKnives = [&](int count) {
        std::set<std::string> seen;
        for (int i = 0; i < count; ++i) {
            h.game().SpawnKnife();
            seen.insert(h.game().knifeSpawn->spriteKnife->sprite->name);
        }
        return seen;
    };
    // With the setting off, ten spawns show one and the same sprite, that of the selected knife.
    std::set<std::string> equipped = spritesOfReadyKnives(10);
    EXPECT_EQ(equipped, std::set<std::string>{knives.at(h.manager().idKnifeSelect)->spriteKnife});

    h.host().prefs().SetInt(Keys::AllKnife, 1);
    std::set<std::string> mixed = spritesOfReadyKnives(40);
    EXPECT_GT(mixed.size(), 1u);
    // Forty spawns must show some variety, yet stay inside the owned set.
    for (auto& name : mixed) EXPECT_TRUE(owned.count(name)) << name << " is not owned";
}

}  // namespace

namespace {

TEST(DebugKeys, ActOnlyWhenTurnedOn) {
    testsupport::GameHarness h;
    h.StartRun();
    // One landed knife gives the keys something to disturb: a new run would put the score back to
    // 0, and a cleared stage would change the count of knives left.
    h.ThrowAndSettle();
    h.manager().debugKeys = false;
    int toLand = h.game().countKnifeNextStage;
    h.host().KeyNext(engine::Key::S);
    h.Run(2);
    h.host().KeyNext(engine::Key::A);
    h.Run(2);
    EXPECT_EQ(h.game().countKnifeNextStage, toLand);
    EXPECT_EQ(h.manager().scoreKnife, 1);

    h.manager().debugKeys = true;
    h.host().KeyNext(engine::Key::S);  // clears the stage at once
    h.Run(1);
    EXPECT_EQ(h.game().gameStatus, GameStatus::Win);
    ASSERT_TRUE(h.RunUntil([&] { return h.game().gameStatus == GameStatus::Play; }, 120));
    h.host().KeyNext(engine::Key::A);  // a new run
    h.Run(1);
    // S had moved the run on to a later stage, so stage 0 and score 0 show that A began afresh.
    EXPECT_EQ(h.game().stage, 0);
    EXPECT_EQ(h.manager().scoreKnife, 0);
}

}  // namespace

namespace {

// Two knives meet when they land within about a knife's width of each other (a knife is
// about 0.3 units wide; at the rim that is 8 degrees) and not when they land clear of it.
TEST(KnifeSpacing, CloseLandingsFailAndClearOnesStick) {
    struct Case {
        float degreesApart;
        bool fails;
    };
    // Each angle gets its own harness, so no stuck knife or ended run carries over. On a rim 2
    // units out, 7 degrees is about 0.24 units, less than a knife's width, and 12 degrees is about
    // 0.42, clear of it.
    for (Case c : {Case{0, true}, Case{4, true}, Case{7, true}, Case{12, false}, Case{20, false}, Case{45, false}}) {
        GameHarness h;
        h.StartRun();
        // A second chance would put the game back into play and hide the failure.
        h.manager().dataItem.at(0)->ownedRate = 0;
        ControlTarget* target = h.game().target;
        target->baseSpeed = 0;
        target->ChangeStage(0);
        h.ThrowAndSettle();
        ASSERT_EQ(h.StuckKnives(), 1);
        // The stuck knife turns with the target, while the next one still flies to the old spot,
        // so they land exactly this far apart.
        target->transform().Rotate(c.degreesApart);
        h.ThrowAndSettle();
        EXPECT_EQ(h.game().gameStatus == GameStatus::EndGame, c.fails) << c.degreesApart << " degrees apart";
    }
}

}  // namespace

namespace {

TEST(Screens, SpaceOrEnterPlaysFromHomeAndAgainFromTheEndScreen) {
    GameHarness h;
    h.Run(2);
    ASSERT_EQ(UI::ins->current, MenuUI::Home);
    // The same press must not also count as a throw once the run is on, which the velocity and
    // score checks below confirm.
    h.host().KeyNext(engine::Key::Space);  // presses the focused play button; one run starts
    h.Run(20);
    EXPECT_EQ(UI::ins->current, MenuUI::GamePlay);
    EXPECT_EQ(h.game().gameStatus, GameStatus::Play);
    EXPECT_EQ(h.game().knifeSpawn->r2D->velocity, engine::Vec2{}) << "the starting tap throws nothing";
    EXPECT_EQ(h.manager().scoreKnife, 0);

    // The end screen is opened directly, without playing the run to a failure.
    UI::ins->endGame->ShowEndGame();
    h.RunSeconds(0.5);
    h.host().KeyNext(engine::Key::Enter);
    h.Run(1);
    h.host().KeyNext(engine::Key::Enter);
    h.Run(40);
    EXPECT_EQ(UI::ins->current, MenuUI::GamePlay);
    EXPECT_EQ(h.game().gameStatus, GameStatus::Play);
}

}  // namespace
