// The player's state as it lives across runs and restarts: the progress files written by
// the operations that change them, read back on the next start, wiped by a data reset;
// the best score; the power-up rolls; the debug keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SkeletonAnimation.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/data/GameManager.h"
#include "game/data/Keys.h"
#include "game/data/LevelSystem.h"
#include "game/data/Paths.h"
#include "game/data/SaveIventory.h"
#include "game/data/SaveSystem.h"
#include "game/play/ControlGame.h"
#include "game/screens/Revive.h"
#include "game/screens/UI.h"
#include "game/screens/UIBackGround.h"
#include "game/screens/UIGamePlay.h"
#include "game/screens/UIHome.h"
#include "game/target/ControlTarget.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

using testsupport::GameHarness;
using testsupport::TempDir;

constexpr int kVideoKnife = 54;  // needs two videos as authored
// Already unlocked in the authored data, so it has to come through a data reset unlocked as well.
constexpr int kOwnedKnife = 136;
// Starts out locked for these tests' purposes: unlocked by hand, it must be locked again after a
// reset.
constexpr int kChestKnife = 80;

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

// Looks for the text anywhere in a logged line. SetUp clears the history but Launch does not, so a
// hit may come from any launch within the current test.
bool Logged(const std::string& text) {
    const auto& lines = engine::Log::History();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// Accepts ".fun" anywhere in the name, so a file with something appended after it is listed too.
// Sorted because directory iteration has no fixed order.
std::vector<std::string> SaveFilesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        if (name.find(".fun") != std::string::npos) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A game on a folder that outlives it, so a test can quit and start again.
class PlayerStateTest : public ::testing::Test {
protected:
    // Declared before h so that it is destroyed after it: the game is gone before its folder is.
    TempDir dir;
    std::unique_ptr<GameHarness> h;

    // Does not start the game. Each test launches it itself, which leaves room to prepare stored
    // preferences before the first tick.
    void SetUp() override { engine::Log::ClearHistory(); }
    // Creates the game and runs its first tick: every component has started.
    void Launch() {
        // The old game must be destroyed before the new one is built. Assigning make_unique alone
        // would construct the second game while the first is still alive, with both on the same
        // folder and the same static ins pointers.
        h.reset();
        h = std::make_unique<GameHarness>(1, dir.path());
        h->Run(1);
    }
    GameManager& gm() { return h->manager(); }
    // Goes through the static pointer on each call, so after another Launch it gives the new
    // game's object. Do not keep the reference across a Launch.
    LevelSystem& levels() { return *LevelSystem::ins; }
    const Paths& paths() { return Paths::For(dir.path()); }
};

TEST_F(PlayerStateTest, FirstStartKeepsTheAuthoredValuesAndWritesTheInventoryAtOnce) {
    Launch();
    EXPECT_TRUE(gm().dataKnife[0]->isUnlock);
    EXPECT_TRUE(gm().dataKnife[kOwnedKnife]->isUnlock);
    EXPECT_FALSE(gm().dataKnife[1]->isUnlock);
    EXPECT_EQ(gm().dataKnife[kVideoKnife]->cost, 2);
    for (const auto& item : gm().dataItem) {
        EXPECT_EQ(item->ownedRate, 0);
        EXPECT_FALSE(item->isUnlock);
    }
    for (const auto& c : gm().dataChallenges) {
        EXPECT_EQ(c->levelBoss, 0);
        EXPECT_EQ(c->idUnlock, 0);
        EXPECT_EQ(c->levelUnlock, 3);
    }
    EXPECT_EQ(gm().countApple, 0);
    EXPECT_EQ(gm().countDola, 0);
    EXPECT_EQ(gm().idKnifeSelect, 0);
    EXPECT_EQ(gm().highScore, 0) << "\"HighScore\" defaults to 0";
    EXPECT_EQ(gm().highStage, 1) << "\"HighStage\" defaults to 1";
    EXPECT_EQ(UI::ins->backGround->txtApple->text, "0");

    // Flushed before the folder is listed, so that a save still waiting to be written is counted.
    h->host().FlushSaves();
    EXPECT_EQ(SaveFilesIn(dir.path()), std::vector<std::string>{"iventory.fun"}) << "the start-up apple refresh saves it";
    // Reads the file back through a separate SaveSystem, so the values checked come from the
    // stored save and not from the manager's fields.
    auto inventory = SaveSystem(h->host().files()).LoadData<SaveIventory>(paths().iventory);
    ASSERT_TRUE(inventory);
    EXPECT_EQ(inventory->countApple, 0);
    EXPECT_FALSE(Logged("Save file not found in")) << "the loaders look before they load";
}

TEST_F(PlayerStateTest, ARestartRestoresKnivesPowerUpsChallengesInventoryAndLevel) {
    Launch();
    gm().UnlockKnife(5);
    gm().dataKnife[kVideoKnife]->cost -= 1;  // one of its two videos watched, as the shop counts
    // UnlockKnife has already saved, but the cost was lowered after that, so the knives need a
    // save of their own.
    gm().SaveKnifes();
    gm().dataItem[0]->ownedRate = 25;
    gm().dataItem[0]->isUnlock = true;
    // Gets a rate but no unlock flag, which shows after the restart that the two are stored
    // independently.
    gm().dataItem[3]->ownedRate = 7;
    gm().SaveItems();
    gm().dataChallenges[1]->levelBoss = 4;
    gm().dataChallenges[1]->idUnlock = 1;
    gm().dataChallenges[1]->levelUnlock = 5;
    gm().SaveChallenge();
    // Setting countDola and idKnifeSelect writes nothing by itself. The AddApple call after them
    // saves the whole inventory, so it has to come last or both values would be lost at the
    // restart.
    gm().countDola = 2;
    gm().idKnifeSelect = 5;  // equipped in the shop, which saves the inventory
    gm().AddApple(37);
    // 12.25 and 140.5 have exact binary forms, so the exact comparisons after the restart are not
    // upset by rounding.
    levels().currentExp = 12.25f;
    levels().level = 3;
    levels().baseLevel = 2;
    levels().expNextLevel = 140.5f;
    levels().Save();
    EXPECT_TRUE(Logged(paths().knife)) << "the knife save names its file";

    Launch();
    EXPECT_TRUE(gm().dataKnife[5]->isUnlock);
    EXPECT_FALSE(gm().dataKnife[6]->isUnlock);
    EXPECT_EQ(gm().dataKnife[kVideoKnife]->cost, 1) << "the remaining count, not the full one";
    EXPECT_EQ(gm().dataKnife[5]->cost, 140);
    EXPECT_EQ(gm().dataItem[0]->ownedRate, 25);
    EXPECT_TRUE(gm().dataItem[0]->isUnlock);
    EXPECT_EQ(gm().dataItem[3]->ownedRate, 7);
    EXPECT_FALSE(gm().dataItem[3]->isUnlock);
    EXPECT_EQ(gm().dataChallenges[1]->levelBoss, 4);
    EXPECT_EQ(gm().dataChallenges[1]->idUnlock, 1);
    EXPECT_EQ(gm().dataChallenges[1]->levelUnlock, 5);
    // The neighbour of the edited challenge must keep its default, so values saved for index 1 may
    // not spill over to index 0.
    EXPECT_EQ(gm().dataChallenges[0]->levelBoss, 0);
    EXPECT_EQ(gm().countApple, 37);
    EXPECT_EQ(gm().countDola, 2);
    EXPECT_EQ(gm().idKnifeSelect, 5);
    EXPECT_EQ(levels().currentExp, 12.25f);
    EXPECT_EQ(levels().level, 3);
    EXPECT_EQ(levels().baseLevel, 2);
    EXPECT_EQ(levels().expNextLevel, 140.5f);
    // The earlier threshold is not assigned before the save in this test. After loading it must
    // equal the restored one.
    EXPECT_EQ(levels().oldExpNextLevel, 140.5f);

    EXPECT_EQ(UI::ins->backGround->txtApple->text, "37");
    ASSERT_TRUE(UI::ins->home->imageKnife->sprite);
    EXPECT_EQ(UI::ins->home->imageKnife->sprite->name, gm().dataKnife[5]->spriteKnife);
    // Counts the active coin images, so the check holds whichever of them are lit: a countDola of
    // 2 must show exactly two.
    int coinsShown = 0;
    for (engine::GameObject* image : gm().imageDola) coinsShown += image->activeSelf() ? 1 : 0;
    EXPECT_EQ(coinsShown, 2);
}

TEST_F(PlayerStateTest, ResetDataWipesProgressOnlyWhenEnabledAndWritesNoFile) {
    Launch();
    gm().UnlockKnife(5);
    gm().UnlockKnife(kChestKnife);
    gm().dataItem[2]->ownedRate = 30;
    gm().dataItem[2]->isUnlock = true;
    gm().SaveItems();
    gm().dataChallenges[0]->levelBoss = 6;
    gm().dataChallenges[0]->idUnlock = 2;
    gm().dataChallenges[0]->levelUnlock = 7;
    gm().SaveChallenge();
    gm().SaveChallenge();  // and a previous copy beside it
    gm().countDola = 3;
    gm().idKnifeSelect = 5;
    gm().AddApple(80);
    levels().Save();
    h->host().prefs().SetInt(Keys::HighScore, 12);

    // First pass with the switch off: memory, files and preferences must all stay as they are.
    gm().resetData = false;
    gm().ResetData();
    EXPECT_EQ(gm().countApple, 80) << "disabled: nothing happens";
    EXPECT_TRUE(gm().dataKnife[5]->isUnlock);
    h->host().FlushSaves();
    EXPECT_TRUE(Exists(paths().knife));
    EXPECT_EQ(h->host().prefs().GetInt(Keys::HighScore), 12);

    gm().resetData = true;
    // Second pass with the switch on. Everything goes back to the values a first start has, in
    // memory as well as on disk.
    gm().ResetData();
    EXPECT_EQ(gm().idKnifeSelect, 0);
    EXPECT_EQ(gm().countApple, 0);
    EXPECT_EQ(gm().countDola, 0);
    EXPECT_TRUE(gm().dataKnife[0]->isUnlock) << "knife 0 is equipped and stays owned";
    EXPECT_FALSE(gm().dataKnife[5]->isUnlock);
    EXPECT_FALSE(gm().dataKnife[kChestKnife]->isUnlock);
    EXPECT_TRUE(gm().dataKnife[kOwnedKnife]->isUnlock);
    for (const auto& item : gm().dataItem) {
        EXPECT_EQ(item->ownedRate, 0);
        EXPECT_FALSE(item->isUnlock);
    }
    for (const auto& c : gm().dataChallenges) {
        EXPECT_EQ(c->levelBoss, 0);
        EXPECT_EQ(c->idUnlock, 0);
        EXPECT_EQ(c->levelUnlock, 3);
    }
    // The key itself must be gone, not set to 0, so that the next start falls back to its default.
    EXPECT_FALSE(h->host().prefs().HasKey(Keys::HighScore));
    // Even iventory.fun has to be missing, although AddApple writes it: the reset sets the counts
    // to zero without saving them.
    EXPECT_EQ(SaveFilesIn(dir.path()), std::vector<std::string>{}) << "files and their previous copies are gone";

    // The check after the first reset would also pass if the reset unlocked knife 0. Clearing the
    // flag by hand tells the two apart: it stays cleared.
    gm().dataKnife[0]->isUnlock = false;
    gm().ResetData();
    EXPECT_FALSE(gm().dataKnife[0]->isUnlock) << "the reset leaves knife 0's flag as it is";

    // Rebuilds the state from disk. A save that outlived the reset, or was written while the old
    // game shut down, would bring knife 5 back here.
    Launch();
    EXPECT_FALSE(gm().dataKnife[5]->isUnlock) << "a restart after the reset starts afresh";
    EXPECT_EQ(gm().dataChallenges[0]->levelBoss, 0);
}

TEST_F(PlayerStateTest, TheFirstKnifeBeyondTheBestScoreRaisesItAtOnceAnEqualOneDoesNot) {
    // Built by hand instead of with Launch, because the stored best score has to be in place
    // before the first tick, when the game reads it.
    h = std::make_unique<GameHarness>(1, dir.path());
    h->host().prefs().SetInt(Keys::HighScore, 2);
    h->StartRun();
    ASSERT_EQ(gm().highScore, 2);
    // A marker in the store shows whether a knife wrote it: only a score beyond the best may.
    h->host().prefs().SetInt(Keys::HighScore, -1);
    h->game().target->baseSpeed = 0;  // a still target: spread the knives by turning it by hand
    h->game().target->ChangeStage(0);
    // The best score is 2. Knife 1 scores below it and knife 2 only equals it, so the marker -1
    // stays. Knife 3 goes beyond it and 3 is stored at once, while the run is still on.
    const int storedAfter[] = {-1, -1, 3};
    for (int landed = 1; landed <= 3; ++landed) {
        // Turns the target to 40, 80 and 120 degrees, so that each knife lands clear of those
        // already stuck and the run does not end on a collision.
        h->game().target->transform().SetRotation(float(landed) * 40.0f);
        h->ThrowAndSettle();
        ASSERT_EQ(h->game().gameStatus, GameStatus::Play);
        ASSERT_EQ(gm().scoreKnife, landed);
        EXPECT_EQ(gm().highScore, std::max(2, landed)) << "after knife " << landed;
        EXPECT_EQ(h->host().prefs().GetInt(Keys::HighScore), storedAfter[landed - 1]) << "after knife " << landed;
    }
    EXPECT_EQ(UI::ins->gamePlay->txtScoreKnife->text, "3");
}

TEST_F(PlayerStateTest, AddAppleZeroRewritesTheCounterAndTheInventoryFile) {
    Launch();
    gm().AddApple(12);
    // The label is spoiled and the file removed so that only AddApple(0) can bring them back. The
    // count is 12 before and after, so it could not show that the call did anything.
    UI::ins->backGround->txtApple->text = "stale";
    std::filesystem::remove(paths().iventory);
    gm().AddApple(0);
    EXPECT_EQ(gm().countApple, 12);
    EXPECT_EQ(UI::ins->backGround->txtApple->text, "12");
    auto inventory = SaveSystem(h->host().files()).LoadData<SaveIventory>(paths().iventory);
    ASSERT_TRUE(inventory);
    EXPECT_EQ(inventory->countApple, 12);
    gm().AddApple(-20);  // callers check the balance; the count itself has no floor
    EXPECT_EQ(gm().countApple, -8);
}

TEST_F(PlayerStateTest, UnlockingAnOwnedKnifePlaysBuyAndSavesAgain) {
    Launch();
    // Confirms that the start wrote no knife file, so the one found at the end comes from
    // UnlockKnife.
    ASSERT_FALSE(Exists(paths().knife));
    // Drops the sounds of the start-up, so the list compared below holds only what UnlockKnife
    // plays.
    h->host().audio().Clear();
    gm().UnlockKnife(0);
    EXPECT_TRUE(gm().dataKnife[0]->isUnlock);
    EXPECT_EQ(gm().idKnifeSelect, 0);
    EXPECT_EQ(h->host().audio().Started(), std::vector<std::string>{"Buy"});
    h->host().FlushSaves();
    EXPECT_TRUE(Exists(paths().knife));
}

// The three rolls read the chance of their own power-up; the callers roll 1-100 (or 0-100
// for the extra continue).
TEST(PowerUpRollTest, BoundariesOfTheChance) {
    GameManager gm;
    // Six items are needed because the rolls index this list directly, up to 5 for DoubleExp. The
    // manager stands alone here, without a harness to load the data.
    for (int i = 0; i < 6; ++i) gm.dataItem.push_back(std::make_shared<DataItem>());
    using Roll = void (GameManager::*)(int, const std::function<void(bool)>&);
    struct Case {
        const char* name;
        Roll roll;
        int item;
    };
    const Case rolls[] = {{"SecondsChange", &GameManager::SecondsChange, 0},
                          {"ExtraContinue", &GameManager::ExtraContinue, 1},
                          {"DoubleExp", &GameManager::DoubleExp, 5}};
    struct Row {
        int rate, roll;
        bool succeeds;
    };
    // A roll succeeds when it is at least 1 and at most the rate. With rate 50, roll 50 succeeds
    // while 51 and 0 fail. A rate above 100 is accepted, but does not rescue a roll below 1: 150
    // with -3 still fails.
    const Row rows[] = {{0, 0, false},   {0, 1, false},   {0, 100, false}, {50, 0, false},
                        {50, 1, true},   {50, 50, true},  {50, 51, false}, {100, 0, false},
                        {150, 100, true}, {150, -3, false}};
    for (const Case& c : rolls) {
        for (const Row& row : rows) {
            // Only the item under test gets a rate. A roll that read another item's chance would
            // see 0 and fail the rows that should succeed.
            for (auto& item : gm.dataItem) item->ownedRate = 0;
            gm.dataItem[c.item]->ownedRate = row.rate;
            // Stays empty until the callback runs, which tells "never answered" from "answered
            // no". The assertion below it also guards the dereference.
            std::optional<bool> result;
            (gm.*c.roll)(row.roll, [&](bool ok) { result = ok; });
            ASSERT_TRUE(result) << c.name << " answers at once";
            EXPECT_EQ(*result, row.succeeds) << c.name << " rate " << row.rate << " roll " << row.roll;
        }
        (gm.*c.roll)(50, nullptr);  // no callback: nothing to answer
    }
    // At rate 100 every roll the callers can make succeeds, except the extra continue's 0.
    for (auto& item : gm.dataItem) item->ownedRate = 100;
    int seconds = 0, extra = 0;
    // Rolls 1 to 100 at rate 100 must all succeed, so each counter gains one per roll and ends at
    // 100.
    for (int roll = 1; roll <= 100; ++roll) {
        gm.SecondsChange(roll, [&](bool ok) { seconds += ok; });
        gm.ExtraContinue(roll, [&](bool ok) { extra += ok; });
    }
    EXPECT_EQ(seconds, 100);
    EXPECT_EQ(extra, 100);
}

// What each debug key does to the test skeleton and the screens; none of it without the
// debug keys.
TEST_F(PlayerStateTest, DebugKeysActOnlyWhenEnabled) {
    // The strings are what is expected with the debug keys on: the animation on tracks 3 and 4 and
    // the skin. An empty string means that nothing is set there.
    struct Row {
        std::vector<engine::Key> keys;  // pressed in one tick
        std::string track3, track4, skin;
        bool revive;
    };
    // "idle" on track 3 means the key left it alone, as E does, while an empty string there means
    // the key cleared it, as K does. In the last row K is queued before H, yet only H's result
    // appears: track 4 and the skin stay empty.
    const Row rows[] = {
        {{engine::Key::H}, "1", "", "", false},
        {{engine::Key::K}, "", "0", "7", false},
        {{engine::Key::J}, "1", "", "", false},
        {{engine::Key::E}, "idle", "", "", true},
        {{engine::Key::K, engine::Key::H}, "1", "", "", false},  // H comes first
    };
    for (bool enabled : {true, false}) {
        for (const Row& row : rows) {
            // A new game for each row, so that an animation, skin or open revive screen from one
            // key cannot be mistaken for the effect of the next.
            Launch();
            auto* skeleton = h->engine().scene().CreateObject("test")->AddComponent<engine::SkeletonAnimation>();
            // Gives track 3 a known animation, so that a key which clears the track can be told
            // from one that does not touch it.
            skeleton->SetAnimation(3, "idle", true);
            gm().test = skeleton;
            // The K row expects this number as the skin name, "7".
            gm().indexSkin = 7;
            gm().debugKeys = enabled;
            // All keys are queued before the single tick, so the game meets them together and its
            // own order decides which one acts.
            for (engine::Key key : row.keys) h->host().KeyNext(key);
            h->Run(1);
            std::string what = std::string(engine::KeyName(row.keys[0])) + (enabled ? " on" : " off");
            bool revive = UI::ins->gamePlay->uiRevive->IsShown();
            if (enabled) {
                EXPECT_EQ(skeleton->AnimationOn(3), row.track3) << what;
                EXPECT_EQ(skeleton->AnimationOn(4), row.track4) << what;
                EXPECT_EQ(skeleton->pose().skin, row.skin) << what;
                EXPECT_EQ(revive, row.revive) << what;
                if (row.revive) {
                    EXPECT_EQ(UI::ins->current, MenuUI::GamePlay) << what;
                }
            } else {
                // With the keys off, each row must end as it was set up: idle still on track 3,
                // track 4 and the skin empty, and no revive screen.
                EXPECT_EQ(skeleton->AnimationOn(3), "idle") << what;
                EXPECT_EQ(skeleton->AnimationOn(4), "") << what;
                EXPECT_EQ(skeleton->pose().skin, "") << what;
                EXPECT_FALSE(revive) << what;
            }
        }
    }
}

}  // namespace
