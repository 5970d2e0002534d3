// Stages as they follow one another: rows built in order, bosses with their skins and
// captions, the fly-off between targets, endless stretches after the table, best stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Rigidbody2D.h"
#include "engine/SkeletonAnimation.h"
#include "engine/UIText.h"
#include "game/data/GameManager.h"
#include "game/data/Keys.h"
#include "game/data/LevelSystem.h"
#include "game/play/ControlGame.h"
#include "game/play/ControlKnife.h"
#include "game/play/PoolDola.h"
#include "game/play/PoolTarget.h"
#include "game/screens/ExpPopup.h"
#include "game/screens/UI.h"
#include "game/screens/UIGamePlay.h"
#include "game/target/ControlTarget.h"
#include "support/GameHarness.h"

namespace {

using testsupport::GameHarness;

// Runs a whole game through the harness and checks what each new target brings with it: its skin,
// its caption, its coin and the counters behind them. SetUp starts a run, so a test body begins
// with the first target already on the field. Tests about random picks call SpawnTarget directly,
// many times over, while tests about the order of stages go through ClearStage, which lets the
// game move on by itself. Stage and row numbers in the code count from 0, while captions and the
// best stage count from 1.
class StageTest : public ::testing::Test {
protected:
    GameHarness h;
    void SetUp() override { h.StartRun(); }
    std::string Caption() { return UI::ins->gamePlay->txtStage->text; }
    // The skin name is a number held as text. A name that does not start with a number makes
    // std::stoi throw, which fails the test.
    int Skin() { return std::stoi(h.game().target->anim->pose().skin); }
    // Clears the current stage at once, as the debug key S does, and waits for the next.
    void ClearStage() {
        h.host().KeyNext(engine::Key::S);
        // The key takes effect in this tick and moves the game out of Play. Without it the wait
        // below would find the old stage still in Play and end too early.
        h.Run(1);
        // A beaten boss may raise the level; the panel's OK button then continues.
        auto* levelUp = LevelSystem::ins->expPopup->levelUp;
        ASSERT_TRUE(h.RunUntil([&] { return h.game().gameStatus == GameStatus::Play || levelUp->ActiveInHierarchy(); }, 400));
        if (levelUp->ActiveInHierarchy()) {
            ASSERT_TRUE(h.Tap("btnOK"));
        }
        // If no level was gained the game is already back in Play here. After OK the next target
        // still has to arrive.
        ASSERT_TRUE(h.RunUntil([&] { return h.game().gameStatus == GameStatus::Play; }, 400));
    }
    static std::string Upper(std::string s) {
        // The cast matters for bytes above 127: where char is signed they are negative, and
        // std::toupper is undefined for such values.
        for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
        return s;
    }
};

TEST_F(StageTest, OrdinaryRowsUseSkinZeroOrOneAndTheStageCaption) {
    ASSERT_FALSE(h.game().CheckBoss(0));
    EXPECT_EQ(Caption(), "STAGE 1");
    std::set<int> skins;
    // Row 0 is built again and again because the skin is drawn at random. If both skins are
    // equally likely, 30 draws miss one of them about twice in a billion.
    for (int i = 0; i < 30; ++i) {
        h.game().SpawnTarget(0);
        skins.insert(Skin());
    }
    EXPECT_EQ(skins, (std::set<int>{0, 1}));
}

TEST_F(StageTest, BossRowsDrawABossSkinAndNameIt) {
    auto& rows = h.manager().dataTarget;
    // Bosses stand on rows 4, 9, 14 and so on, the last of each group of five.
    for (int r = 4; r < int(rows.size()); r += 5) ASSERT_TRUE(h.game().CheckBoss(r)) << "row " << r;
    std::set<int> skins;
    for (int i = 0; i < 60; ++i) {
        h.game().SpawnTarget(4);
        int skin = Skin();
        skins.insert(skin);
        EXPECT_GE(skin, 3);
        EXPECT_LE(skin, 39);
        // The skin number doubles as the index into dataBosses, which is how the caption finds the
        // boss's name.
        EXPECT_EQ(h.game().idSkin, skin);
        EXPECT_EQ(Caption(), "BOSS " + Upper(h.manager().dataBosses.at(skin)->nameBoss));
    }
    // Skins 3 to 39 give 37 choices, so 60 draws should bring up far more than ten.
    EXPECT_GT(skins.size(), 10u);
}

TEST_F(StageTest, ChallengeStepsUseRandomRowsThenTheRungsBoss) {
    ControlGame& g = h.game();
    g.modePlay = ModePlay::Challenge;
    g.idChallenge = 1;
    g.stageChallenge = 0;
    const DataChallenge& ladder = *h.manager().dataChallenges.at(1);
    // The row passed in stays 0 while stageChallenge goes 1, 2, 3, 4: the step comes from that
    // counter, which SpawnTarget raises itself.
    for (int i = 1; i <= 4; ++i) {
        g.SpawnTarget(0);
        EXPECT_EQ(g.stageChallenge, i);
        EXPECT_LE(g.idRotateChallenge, 20);
        EXPECT_LE(g.idStageChallenge, 30);
        EXPECT_EQ(Skin(), h.manager().dataBosses.at(2)->id);
    }
    // The fifth call reaches the boss. levelBoss then picks the same place in three parallel
    // lists: rotation, knife layout and boss.
    g.SpawnTarget(0);
    int s = ladder.levelBoss;
    EXPECT_EQ(g.idRotateChallenge, ladder.idRolling.at(s));
    EXPECT_EQ(g.idStageChallenge, ladder.idStage.at(s));
    EXPECT_EQ(Skin(), ladder.idBoss.at(s)->id);
    EXPECT_EQ(Caption(), "BOSS " + Upper(ladder.idBoss.at(s)->nameBoss));
}

TEST_F(StageTest, CoinChanceFollowsThePowerUpRateAndAFullChestStopsIt) {
    auto countCoins = [&](int rate, int countDola, int targets) {
        h.manager().dataItem.at(3)->ownedRate = rate;
        h.manager().countDola = countDola;
        int placed = 0;
        for (int i = 0; i < targets; ++i) {
            // The old coins go first, so that SpawnedCount holds just what this one target placed.
            PoolDola::pool->DespawnAll();
            h.game().SpawnTarget(0);
            placed += int(PoolDola::pool->SpawnedCount());
        }
        return placed;
    };
    // The chance is 15 plus the rate, in percent. Rate 0 gives about 150 coins in 1000 targets
    // with a spread near 11, so 110 to 190 leaves more than three spreads either way; rate 84
    // gives about 990.
    int atZero = countCoins(0, 0, 1000);
    EXPECT_GT(atZero, 110);  // 15 in 100
    EXPECT_LT(atZero, 190);
    int at84 = countCoins(84, 0, 1000);
    EXPECT_GT(at84, 975);  // 99 in 100
    EXPECT_LT(at84, 1000);
    // With three coins already collected, even a 99 in 100 chance places none.
    EXPECT_EQ(countCoins(84, 3, 200), 0);
}

TEST_F(StageTest, PopInGrowsFromANinthToFullSizeInAFifthOfASecond) {
    h.game().SpawnTarget(0);
    engine::Transform& t = h.game().target->transform();
    EXPECT_NEAR(t.localScale.x, 0.1f, 1e-5);
    // Twelve ticks are a fifth of a second at 60 ticks a second. Full size is a scale of 0.9, and
    // the start at 0.1 is a ninth of that.
    h.Run(12);
    EXPECT_NEAR(t.localScale.x, 0.9f, 1e-5);
}

TEST_F(StageTest, AClearedStageThrowsTheKnivesOffAndBreaksTheTarget) {
    // With one knife left to land, the next hit clears the stage.
    h.game().countKnifeNextStage = 1;
    ControlKnife* last = h.game().knifeSpawn;
    h.ThrowAndSettle();
    EXPECT_EQ(h.game().gameStatus, GameStatus::Win);
    EXPECT_TRUE(std::find(h.host().audio().Started().begin(), h.host().audio().Started().end(), "LastHit") !=
                h.host().audio().Started().end());
    EXPECT_EQ(last->r2D->bodyType, engine::RigidbodyType2D::Dynamic);
    std::string breakAnim = h.game().target->anim->AnimationOn(1);
    EXPECT_TRUE(breakAnim >= "1" && breakAnim <= "4") << breakAnim;
    engine::Vec3 start = last->transform().position();
    h.RunSeconds(0.3);
    EXPECT_GT((last->transform().position() - start).Length(), 0.5f) << "the knives fly apart";
    ASSERT_TRUE(h.RunUntil([&] { return h.game().gameStatus == GameStatus::Play; }, 120));
    EXPECT_EQ(h.game().stage, 1);
    EXPECT_EQ(Caption(), "STAGE 2");
}

TEST_F(StageTest, RowsRunInOrderThenEndlessStretchesUseTenDifferentStarts) {
    int rows = int(h.manager().dataTarget.size());
    std::vector<int> seen{h.game().stage};
    // Row 0 is already standing after SetUp, so the loop clears one stage fewer than there are
    // rows.
    for (int i = 1; i < rows; ++i) {
        ClearStage();
        seen.push_back(h.game().stage);
        EXPECT_EQ(h.game().countStage, i);
    }
    for (int i = 0; i < rows; ++i) EXPECT_EQ(seen[i], i);
    EXPECT_FALSE(h.game().infinityStage);

    std::vector<int> starts;
    int lastCount = h.game().countStage;
    while (starts.size() < 10) {
        // Both values are read before the clear, since the clear may begin a new stretch. With the
        // flag off beforehand, the stage that follows is a stretch's start.
        bool wasInStretch = h.game().infinityStage;
        int before = h.game().stage;
        ClearStage();
        EXPECT_EQ(h.game().countStage, ++lastCount) << "the stage number keeps counting";
        if (!wasInStretch) {
            starts.push_back(h.game().stage);
        } else {
            EXPECT_EQ(h.game().stage, before + 1) << "a stretch walks its rows in order";
        }
        ASSERT_LT(lastCount, 400);
    }
    EXPECT_EQ(std::set<int>(starts.begin(), starts.end()).size(), 10u) << "ten stretches, ten starts";
    // A start is the row right after a boss row, or row 0.
    for (int s : starts) EXPECT_EQ(s % 5, 0);
    EXPECT_EQ(h.game().listStageOld.size(), 10u);
    EXPECT_EQ(h.manager().highStage, h.game().countStage + 1) << "the best stage follows the stretches too";
}

TEST_F(StageTest, AStretchThatReachesTheLastRowWithoutItsBossStartsAnother) {
    // A stretch's boss skipped past (a stage skip): the stretch stands on the table's last
    // row and the next stage would be past its end.
    const int rows = int(h.manager().dataTarget.size());
    // The flag is still on at the last row, so simply adding one would give an index equal to the
    // table's size.
    h.game().infinityStage = true;
    h.game().stage = rows - 1;
    const int count = h.game().countStage;
    ClearStage();
    EXPECT_LT(h.game().stage, rows);
    EXPECT_EQ(h.game().stage % 5, 0) << "a new stretch, from one of the starts";
    EXPECT_EQ(h.game().countStage, count + 1) << "the stage number keeps counting";
}

TEST_F(StageTest, BestStageIsStoredAndNeverDecreases) {
    EXPECT_EQ(h.manager().highStage, 1);
    // Six clears from stage 1 reach stage 7.
    for (int i = 0; i < 6; ++i) ClearStage();
    EXPECT_EQ(h.manager().highStage, 7);
    EXPECT_EQ(h.host().prefs().GetInt(Keys::HighStage, 1), 7);
    h.game().RestartGame();
    h.Run(15);
    // The new run gets to stage 2, well under the stored 7.
    ClearStage();
    EXPECT_EQ(h.manager().highStage, 7) << "a shorter run does not lower it";
}

}  // namespace
