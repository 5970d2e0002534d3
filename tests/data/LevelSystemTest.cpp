// Levels and experience as a player meets them: beaten bosses pay experience, the bar
// fills over time, a run can cross several levels but grants one power-up, the double
// roll is made once per run, and the level survives a restart.
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Slider.h"
#include "engine/UIText.h"
#include "game/data/GameManager.h"
#include "game/data/LevelSystem.h"
#include "game/data/SaveCheck.h"
#include "game/play/ControlGame.h"
#include "game/screens/ExpPopup.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

using testsupport::GameHarness;

constexpr int kDoubleExp = 5;

// Long enough for any run of a few fills (each takes half a second).
constexpr int kRunTicks = 6 * 60;

class LevelSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        h = std::make_unique<GameHarness>(1, dir.path());
        h->Run(1);
    }
    LevelSystem& levels() { return *LevelSystem::ins; }
    float Threshold(int level) { return h->manager().dataLevel.at(level)->expNextLevel; }
    DataItem& Item(int i) { return *h->manager().dataItem.at(i); }
    // Runs an experience run to its end; true when the completion callback came.
    bool RunExp(int amount) {
        bool completed = false;
        levels().AddExp(amount, [&] { completed = true; });
        h->Run(kRunTicks);
        return completed;
    }

    testsupport::TempDir dir;
    std::unique_ptr<GameHarness> h;
};

TEST_F(LevelSystemTest, ExperienceFillsTheBarAndCarriesOverLevelUps) {
    // A new player: level 0, empty bar, the first threshold from the level table.
    EXPECT_EQ(levels().level, 0);
    EXPECT_EQ(levels().expNextLevel, Threshold(0));

    levels().AddExp(30, nullptr);
    h->Run(15);
    EXPECT_GT(levels().expFront->value, 0.0f);
    EXPECT_LT(levels().expFront->value, 30.0f) << "the bar fills over half a second";
    h->Run(kRunTicks);
    EXPECT_FLOAT_EQ(levels().expFront->value, 30.0f);
    levels().currentExp = 0;

    EXPECT_TRUE(RunExp(30)) << "no level gained: the continuation comes at the end";
    EXPECT_EQ(levels().currentExp, 30);
    EXPECT_EQ(levels().level, 0);

    // 30 + the rest of level 0 + all of level 1 + 5: two levels in one run.
    int amount = int(Threshold(0) - 30 + Threshold(1) + 5);
    EXPECT_FALSE(RunExp(amount)) << "after a level-up the OK button continues, not the run";
    EXPECT_EQ(levels().level, 2);
    EXPECT_EQ(levels().currentExp, 5);
    EXPECT_EQ(levels().expNextLevel, Threshold(2));
    EXPECT_EQ(levels().baseLevel, 1) << "two levels, one power-up step";
    EXPECT_TRUE(Item(0).isUnlock);
    EXPECT_EQ(Item(0).ownedRate, Item(0).baseRate);
    EXPECT_FALSE(Item(1).isUnlock);
}

TEST_F(LevelSystemTest, ExperienceEqualToTheThresholdCountsAsAFullBar) {
    RunExp(int(Threshold(0)));
    EXPECT_EQ(levels().level, 1);
    EXPECT_EQ(levels().currentExp, 0);
}

TEST_F(LevelSystemTest, TheDoubleRollIsMadeOncePerRun) {
    struct Case {
        int rate;
        float expected;
    } cases[] = {{0, 30}, {100, 60}};  // at 100 it doubles once, not over and over
    for (const Case& c : cases) {
        Item(kDoubleExp).ownedRate = c.rate;
        levels().currentExp = 0;
        RunExp(30);
        EXPECT_EQ(levels().currentExp, c.expected) << "rate " << c.rate;
    }
}

TEST_F(LevelSystemTest, LevelUpsGrantThePowerUpsInTurnAndWrapAfterTheSixth) {
    for (int run = 0; run < 6; ++run) {
        RunExp(int(levels().expNextLevel));
        EXPECT_TRUE(Item(run).isUnlock) << "run " << run;
        EXPECT_EQ(Item(run).ownedRate, Item(run).baseRate) << "run " << run;
    }
    RunExp(int(levels().expNextLevel));
    EXPECT_EQ(Item(0).ownedRate, Item(0).baseRate + Item(0).rateUpgrade) << "the seventh upgrades the first";
    EXPECT_EQ(levels().baseLevel, 1);
}

TEST_F(LevelSystemTest, PastTheTableEachThresholdGrowsByFourPercent) {
    levels().level = 48;
    RunExp(int(Threshold(48)));
    EXPECT_EQ(levels().level, 49);
    EXPECT_EQ(levels().expNextLevel, Threshold(49)) << "level 49 still reads the table";
    RunExp(int(Threshold(49)));
    EXPECT_EQ(levels().level, 50);
    float grown = LevelSystem::GrownThreshold(Threshold(49));
    EXPECT_EQ(levels().expNextLevel, grown);
    RunExp(int(grown));
    EXPECT_EQ(levels().expNextLevel, LevelSystem::GrownThreshold(grown));
}

// At the top of what the files keep, a level-up stays there: nothing to mend (and warn
// about) at the next save, and the threshold never grows to infinity.
TEST_F(LevelSystemTest, LevelUpsAtTheLimitsStayWithinWhatTheFilesKeep) {
    levels().level = SaveCheck::kMaxPlayerLevel;
    levels().expNextLevel = levels().oldExpNextLevel = SaveCheck::kMaxExperience * 0.99f;
    levels().baseLevel = 0;
    Item(0).isUnlock = true;
    Item(0).ownedRate = SaveCheck::kMaxOwnedRate - 1;
    engine::Log::ClearHistory();
    RunExp(int(levels().expNextLevel));
    EXPECT_EQ(levels().level, SaveCheck::kMaxPlayerLevel);
    EXPECT_LE(levels().expNextLevel, SaveCheck::kMaxExperience);
    EXPECT_EQ(Item(0).ownedRate, SaveCheck::kMaxOwnedRate);
    for (const std::string& line : engine::Log::History())
        EXPECT_EQ(line.find(" is outside "), std::string::npos) << line;
}

TEST_F(LevelSystemTest, AChallengeBossPaysItsRungsExperience) {
    h->game().modePlay = ModePlay::Challenge;
    h->game().idChallenge = 0;
    DataChallenge& c = *h->manager().dataChallenges.at(0);
    ASSERT_EQ(c.exp.size(), 10u);
    struct Case {
        int rung, paidFrom;
    } cases[] = {{2, 2}, {10, 9}};  // a finished ladder pays its last rung's
    for (const Case& k : cases) {
        c.levelBoss = k.rung;
        levels().currentExp = 0;
        levels().level = 30;  // far from a level-up
        levels().DefeatBoss(nullptr);
        h->Run(kRunTicks);
        EXPECT_EQ(levels().currentExp, float(c.exp[k.paidFrom] * h->manager().rewardMultiplier)) << "rung " << k.rung;
    }
}

TEST_F(LevelSystemTest, TheLevelSurvivesARestart) {
    RunExp(int(Threshold(0)) + 7);
    h.reset();
    h = std::make_unique<GameHarness>(1, dir.path());
    h->Run(1);
    EXPECT_EQ(levels().level, 1);
    EXPECT_EQ(levels().currentExp, 7);
    EXPECT_EQ(levels().baseLevel, 1);
    EXPECT_EQ(levels().expNextLevel, Threshold(1));
    EXPECT_TRUE(Item(0).isUnlock) << "the granted power-up was saved with the level";
}

// Clears stages with the debug key until a boss has been beaten and its experience run
// has settled (the next stage plays, or the level-up panel waits).
void BeatFirstBoss(GameHarness& h) {
    ExpPopup* popup = LevelSystem::ins->expPopup;
    while (!h.game().CheckBoss(h.game().stage)) {
        h.host().KeyNext(engine::Key::S);
        h.Run(1);
        ASSERT_TRUE(h.RunUntil([&] { return h.game().gameStatus == GameStatus::Play; }, 400));
    }
    h.host().KeyNext(engine::Key::S);
    h.Run(1);
    ASSERT_TRUE(h.RunUntil([&] { return popup->IsShown(); }, 120)) << "the popup opens after the fly-off";
    ASSERT_TRUE(h.RunUntil([&] { return !popup->IsShown() || popup->levelUp->ActiveInHierarchy(); }, 120));
}

TEST_F(LevelSystemTest, ABeatenBossPaysExperienceAndTheRunGoesOn) {
    h->game().modePlay = ModePlay::Normal;
    h->game().RestartGame();
    BeatFirstBoss(*h);
    EXPECT_EQ(levels().currentExp, LevelSystem::kBossExp);
    EXPECT_FALSE(levels().expPopup->IsShown()) << "no level-up: the popup closes by itself";
    EXPECT_EQ(h->game().gameStatus, GameStatus::Play);
    EXPECT_EQ(h->game().stage, 5);
}

TEST_F(LevelSystemTest, ALevelUpAfterABossWaitsForOK) {
    levels().currentExp = levels().expNextLevel - 10;
    h->game().modePlay = ModePlay::Normal;
    h->game().RestartGame();
    BeatFirstBoss(*h);
    ExpPopup& popup = *levels().expPopup;
    ASSERT_TRUE(popup.levelUp->ActiveInHierarchy());
    EXPECT_EQ(popup.txtPowerUp->text, "POWER-UP UNLOCK");
    EXPECT_EQ(popup.txtDescription->text, std::to_string(Item(0).baseRate) + Item(0).description2);
    h->Run(5 * 60);
    EXPECT_NE(h->game().gameStatus, GameStatus::Play) << "the game waits for the player";

    ASSERT_TRUE(h->Tap("btnOK"));
    levels().OK();  // a second press: a key in the same moment
    ASSERT_TRUE(h->RunUntil([&] { return h->game().gameStatus == GameStatus::Play; }, 400));
    EXPECT_FALSE(popup.IsShown());
    EXPECT_EQ(h->game().stage, 5) << "one continuation, one stage";
    EXPECT_EQ(h->Popup(), MenuPopup::None);
}

}  // namespace
