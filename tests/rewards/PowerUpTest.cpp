// The power-up screen as a player meets it: every value with its unit, locks, the detail
// popup, and the paid upgrade that opens at level 7.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/data/GameManager.h"
#include "game/data/LevelSystem.h"
#include "game/data/Paths.h"
#include "game/play/PoolNotEnough.h"
#include "game/rewards/GiftChest.h"
#include "game/rewards/ItemPowerup.h"
#include "game/rewards/UIChest.h"
#include "game/rewards/UIPowerUp.h"
#include "game/screens/UI.h"
#include "game/screens/UIEndGame.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

using testsupport::GameHarness;

// Every test starts a game of its own, and SetUp runs it one step before the screen is used. The
// helpers take the place of the player's eyes and hands: Value, Shown and Played read what the
// game shows or plays, Tap presses a button by name, and record and entry reach the stored data
// and its entry on the screen under the same index.
class PowerUpTest : public ::testing::Test {
protected:
    GameHarness h;
    void SetUp() override { h.Run(1); }
    UIPowerUp& screen() { return *UI::ins->powerUp; }
    DataItem& record(int i) { return *h.manager().dataItem.at(i); }
    ItemPowerup& entry(int i) { return *screen().itemPower.at(i); }
    std::string Value(int i) { return entry(i).txtDescription->text; }
    void Tap(const std::string& name) { ASSERT_TRUE(h.Tap(name)) << name << " is not on screen"; }
    // The null check comes first, so a name that is not in the scene counts as not shown. An
    // object that is switched on also counts as not shown while one of its parents is off.
    bool Shown(const std::string& name) {
        engine::GameObject* obj = h.engine().scene().Find(name);
        return obj && obj->ActiveInHierarchy();
    }
    // Tells only that the sound is in the list of started sounds, not how often it was played or
    // after which tap.
    bool Played(const std::string& sound) {
        auto s = h.host().audio().Started();
        return std::find(s.begin(), s.end(), sound) != s.end();
    }
    // Writes straight into the record without telling the screen. Tests call ShowPower afterwards,
    // so that the entries are drawn from the new values.
    void Unlock(int i, int rate) {
        record(i).isUnlock = true;
        record(i).ownedRate = rate;
    }
};

TEST_F(PowerUpTest, EntriesShowValuesWithUnitsLocksAndTheDetailPopup) {
    // Entries 0 and 4 are unlocked for the two ways of writing a value, plain and with a plus,
    // while entry 2 stays locked and shows its number instead.
    Unlock(0, 15);
    Unlock(4, 20);
    screen().ShowPower();
    h.RunSeconds(0.6);
    ASSERT_EQ(UI::ins->current, MenuUI::Power);
    EXPECT_EQ(Value(0), "15" + record(0).description2);
    EXPECT_EQ(Value(4), "+20" + record(4).description2) << "video apples read as a bonus";
    EXPECT_EQ(Value(2), "POWER-UP 3");
    EXPECT_TRUE(entry(2).imageItemLock->gameObject().activeSelf());
    EXPECT_FALSE(entry(2).imageItem->gameObject().activeSelf());
    EXPECT_FALSE(Shown("btnPowerInfo2")) << "a locked power-up has no popup";

    Tap("btnPowerInfo4");
    h.RunSeconds(0.3);
    EXPECT_TRUE(Played("Click"));
    EXPECT_TRUE(screen().panelPopup->activeSelf());
    EXPECT_EQ(screen().ratePower->text, "20" + record(4).description2) << "no plus in the popup";
    EXPECT_EQ(screen().namePower->text, "VIDEO APPLES");
    std::string text = screen().description->text;
    // The description carries line breaks. With spaces in their place the check is about the words
    // and not about where the lines break.
    std::replace(text.begin(), text.end(), '\n', ' ');
    EXPECT_EQ(text, "EVERY REWARDED VIDEO FOR APPLES PAYS EXTRA ON TOP OF THE USUAL 50.");
    Tap("btnClose");
    h.RunSeconds(0.3);
    EXPECT_FALSE(screen().panelPopup->activeSelf());

    // From the keyboard: Esc closes the popup first, then leaves the screen.
    Tap("btnPowerInfo0");
    h.RunSeconds(0.3);
    h.Key(engine::Key::Escape);
    h.RunSeconds(0.3);
    EXPECT_FALSE(screen().panelPopup->activeSelf());
    EXPECT_EQ(UI::ins->current, MenuUI::Power);
    h.Key(engine::Key::Escape);
    h.Run(2);
    EXPECT_EQ(UI::ins->current, MenuUI::Home);
}

// The four cases stand around both limits: rich but one level short, one apple short, exactly
// enough, and more than enough. They share one game, so each pass first puts rates, apples, level
// and save file back to a known state.
TEST_F(PowerUpTest, TheUpgradeNeedsLevelSevenAndAThousandApplesAndRaisesExactlyOnePowerUp) {
    const struct {
        int level, apples;
        // usable means that the level is reached and the button is open. paid means that the
        // apples are enough as well, so level 7 with 999 apples is usable but not paid.
        bool usable, paid;
    } cases[] = {{6, 5000, false, false}, {7, 999, true, false}, {7, 1000, true, true}, {12, 1500, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.apples) + " apples");
        // All six rates start at 10, so after the upgrade any rate other than 10 marks a raised
        // power-up.
        for (int i = 0; i < 6; ++i) Unlock(i, 10);
        // Adding the difference brings the balance to the case's amount whatever the case before
        // left: from 5000 to 999 it adds -4001, from 999 to 1000 it adds 1.
        h.manager().AddApple(c.apples - h.manager().countApple);
        LevelSystem::ins->level = c.level;
        // The items file goes away first, so finding it after the upgrade proves that this very
        // case saved it.
        h.host().files().Delete(Paths::For(h.dataDir()).items, nullptr);
        screen().ShowPower();
        h.Run(1);
        EXPECT_EQ(Shown("btnUpgrade"), c.usable);
        EXPECT_EQ(Shown("btnUpgradeLocked"), !c.usable);

        // Notices of earlier cases are still counted, so the check below compares with this
        // starting number and not with zero.
        const std::size_t notices = PoolNotEnough::pool->SpawnedCount();
        if (c.usable)
            Tap("btnUpgrade");
        else
            screen().Upgrade();  // the handler itself refuses too, not only the hidden button
        EXPECT_EQ(h.manager().countApple, c.paid ? c.apples - 1000 : c.apples);
        EXPECT_EQ(PoolNotEnough::pool->SpawnedCount(), notices + (c.usable && !c.paid ? 1 : 0)) << "the notice";
        int raised = -1, count = 0;
        // Counting goes on after the first hit, because a second raised power-up must make the
        // test fail too.
        for (int i = 0; i < 6; ++i)
            if (record(i).ownedRate != 10) {
                raised = i;
                ++count;
            }
        EXPECT_EQ(count, c.paid ? 1 : 0);
        EXPECT_EQ(h.host().files().Exists(Paths::For(h.dataDir()).items), c.paid) << "saved at once";
        // In an unpaid case raised is still -1 and stands for no record, so the checks below are
        // for paid cases only.
        if (!c.paid) continue;
        EXPECT_EQ(record(raised).ownedRate, 10 + record(raised).rateUpgrade);
        EXPECT_TRUE(Played("RandomPower"));
        EXPECT_TRUE(screen().selecting()) << "the ring runs over the entries";
        h.RunSeconds(4);
        EXPECT_FALSE(screen().selecting());
        EXPECT_EQ(Value(raised), std::to_string(record(raised).ownedRate) + record(raised).description2)
            << "the landed entry shows its new value";
        EXPECT_TRUE(entry(raised).loePartical->activeSelf());
    }
}

// The screen is opened once and ShowPower is not called again, so the new texts can only come from
// the level-up itself.
TEST_F(PowerUpTest, ALevelUpRedrawsTheOpenScreen) {
    screen().ShowPower();
    h.Run(1);
    ASSERT_EQ(Value(0), "POWER-UP 1");
    // Gives the whole amount for the next level at once, which is enough for one level and no
    // more, as the check for level 1 confirms.
    LevelSystem::ins->AddExp(int(LevelSystem::ins->expNextLevel), nullptr);
    h.RunSeconds(3);
    ASSERT_EQ(LevelSystem::ins->level, 1);
    EXPECT_EQ(screen().txtLevel->text, "LEVEL 2") << "counted from 1, as the experience card counts it";
    // The first level-up also unlocks the first power-up: its caption gives way to the base rate
    // with the unit.
    EXPECT_EQ(Value(0), std::to_string(record(0).baseRate) + record(0).description2);
    EXPECT_FALSE(entry(0).imageItemLock->gameObject().activeSelf());
}

// The end screen's video pays 50 apples plus the rate of record 4: 50 at rate 0 and 90 at rate 40.
TEST_F(PowerUpTest, TheVideoApplesValueIsAddedToTheEndScreensApplesVideo) {
    for (int rate : {0, 40}) {
        record(4).ownedRate = rate;
        // Read again on each pass, because the first pass has already added its apples.
        const int before = h.manager().countApple;
        UI::ins->endGame->MoreApple();
        EXPECT_EQ(h.manager().countApple, before + 50 + rate) << "rate " << rate;
    }
}

// Two games run one after the other on the same directory. The inner block ends the first one
// before the second starts, so all that the second knows must come from the saved files.
TEST(PowerUpRestart, PowerUpsAndChestKnivesComeBackAfterARestart) {
    testsupport::TempDir dir;
    // These stand outside the block because they must outlive the first game to be compared with
    // the second.
    int raised = -1, knife = -1, rate = 0;
    {
        GameHarness h(3, dir.path());
        h.Run(1);
        LevelSystem::ins->level = 7;
        // This is exactly the price of the upgrade, so the balance that has to come back after the
        // restart is 0.
        h.manager().AddApple(1000);
        UI::ins->powerUp->ShowPower();
        UI::ins->powerUp->Upgrade();
        // The rates of a new player are 0, so the one that is not 0 was raised by the upgrade.
        for (int i = 0; i < 6; ++i)
            if (h.manager().dataItem[i]->ownedRate != 0) raised = i;
        // Stops here if nothing was raised, since -1 must not be used as an index below.
        ASSERT_GE(raised, 0);
        rate = h.manager().dataItem[raised]->ownedRate;

        h.manager().countDola = 1;
        // A fixed roll takes the place of chance, so that the first chest holds a knife.
        UI::ins->chest->drawRoll = [] { return 97.0f; };
        UI::ins->chest->ShowChest();
        h.Run(1);
        UI::ins->chest->giftChests[0]->RewardGift();
        // For a knife the value is its index in dataKnife, which is how it is looked up after the
        // restart.
        knife = UI::ins->chest->opened.at(0).value;
    }
    GameHarness h(4, dir.path());
    h.Run(1);
    EXPECT_EQ(h.manager().dataItem[raised]->ownedRate, rate);
    EXPECT_TRUE(h.manager().dataKnife[knife]->isUnlock);
    EXPECT_EQ(h.manager().countApple, 0);
    EXPECT_EQ(h.manager().countDola, 0);
}

}  // namespace
