// The chest screen as a player meets it: a run ends with three coins, each coin opens a
// chest, each reward lands and is saved at once, a video buys three more coins once.
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "app/TraceWriter.h"
#include "engine/Button.h"
#include "engine/FocusNavigator.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/UILayer.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/data/GameManager.h"
#include "game/data/LevelSystem.h"
#include "game/data/Paths.h"
#include "game/play/ControlGame.h"
#include "game/play/PoolKnife.h"
#include "game/rewards/GiftChest.h"
#include "game/rewards/UIChest.h"
#include "game/screens/UI.h"
#include "support/GameHarness.h"

namespace {

using testsupport::GameHarness;

// Plays the chest screen through taps and keys in a whole running game, with the random reward
// draw replaced by a scripted queue. SetUp runs one tick and then hooks the draw, so a test can
// state which reward row each chest lands on. Visit sets coins and level and shows the screen, the
// test fills the queue, and Open or a key press spends a coin. The outcome is then read from three
// sides: the screen's list of opened rewards, the manager's live records and the files on disk.
class ChestTest : public ::testing::Test {
protected:
    GameHarness h;
    std::deque<float> rolls;  // the reward draws, in order

    void SetUp() override {
        h.Run(1);
        chest().drawRoll = [this] {
            // EXPECT and not ASSERT, because ASSERT holds a bare return, which cannot compile in a
            // lambda that returns a float. The early return below keeps an empty queue from being
            // popped; its 0 lands in slot 0.
            EXPECT_FALSE(rolls.empty()) << "more reward draws than the test planned";
            if (rolls.empty()) return 0.0f;
            float r = rolls.front();
            rolls.pop_front();
            return r;
        };
    }
    UIChest& chest() { return *UI::ins->chest; }
    GameManager& gm() { return h.manager(); }
    // Coins and level are written straight into the state before ShowChest, so a test can start
    // from any pair, such as three coins at level 3, without playing a run.
    void Visit(int coins, int level) {
        gm().countDola = coins;
        LevelSystem::ins->level = level;
        chest().ShowChest();
        h.RunSeconds(0.5);  // the screen's guard against a press meant for the run
    }
    // Taps the chest's cover, then lets the cover turn away.
    void Open(int chestIndex) {
        Tap("btnChest" + std::to_string(chestIndex));
        h.RunSeconds(0.3);
    }
    // ASSERT leaves only this helper, not the test that called it: a missed tap is reported as a
    // failure, but the steps after it still run.
    void Tap(const std::string& name) { ASSERT_TRUE(h.Tap(name)) << name << " is not on screen"; }
    // A button that is still growing in counts as not shown until it passes half its width, so a
    // test must wait out the entrance before asking.
    bool Shown(const std::string& name) {
        engine::GameObject* obj = h.engine().scene().Find(name);
        return obj && obj->ActiveInHierarchy() && obj->transform.localScale.x > 0.5f;
    }
    // A read that gives no value becomes an empty text, in which no search matches, so a missing
    // save fails the check instead of throwing.
    std::string File(const std::string& path) { return h.host().files().Read(path, nullptr).value_or(""); }
    Paths paths() { return Paths::For(h.dataDir()); }
    std::vector<std::string> Kinds() {
        std::vector<std::string> kinds;
        for (const ChestReward& r : chest().opened) kinds.push_back(r.kind);
        return kinds;
    }
};

// The values sit on both sides of the band edges: 44.99 is still slot 0 and 45 is already slot 1,
// so a band owns its lower edge. The top is closed, with 100 still in slot 8.
TEST(ChestRewardTable, EachRollFallsInItsBand) {
    const struct {
        float r;
        int slot;
    } cases[] = {{0, 0},   {44.99f, 0}, {45, 1},   {69.99f, 1}, {70, 2},   {81, 3},     {87.9f, 3},
                 {88, 4},  {93, 5},     {95.9f, 5}, {96, 6},    {98, 7},   {99.49f, 7}, {99.5f, 8}, {100, 8}};
    for (const auto& c : cases) EXPECT_EQ(UIChest::SlotFor(c.r), c.slot) << "roll " << c.r;
}

TEST_F(ChestTest, ThreeCoinsOpenChestsWithEveryKindOfRewardThenLeaveToTheEndScreen) {
    const int apples = gm().countApple;
    std::vector<int> rates;
    for (auto& item : gm().dataItem) rates.push_back(item->ownedRate);
    h.game().RestartGame();  // a play field for the chest to clear away
    h.Run(12);
    Visit(3, 3);
    ASSERT_EQ(UI::ins->current, MenuUI::Chest);
    EXPECT_FALSE(Shown("btnChestVideo"));
    // By the bands these are slots 0, 4, 5 and 6. Three coins need four draws because the coin row
    // pays one back.
    rolls = {10, 90, 94, 97};  // 10 apples, a power-up, the coin back, a knife of 80-95

    Tap("btnChest0");
    // Saved before the cover has finished turning.
    EXPECT_NE(File(paths().iventory).find("\"countApple\":" + std::to_string(apples + 10)), std::string::npos);
    // Coin picture i is lit while more than i coins are held. Going from three to two turns off
    // index 2, both in the chest's own row and in the manager's.
    EXPECT_FALSE(chest().dola[2]->gameObject().activeSelf());
    EXPECT_FALSE(gm().imageDola[2]->activeSelf());
    h.RunSeconds(0.3);
    EXPECT_FALSE(chest().giftChests[0]->blue->gameObject().activeSelf()) << "the cover turned away";
    EXPECT_EQ(chest().giftChests[0]->txtCountAplle->text, "10");
    EXPECT_EQ(gm().countApple, apples + 10);

    Open(1);
    // The test does not fix which power-up comes up, so it compares every record with the rates
    // noted at the start: exactly one may differ, and by its own upgrade step.
    int raised = 0;
    for (std::size_t i = 0; i < gm().dataItem.size(); ++i) {
        const DataItem& item = *gm().dataItem[i];
        if (item.ownedRate == rates[i]) continue;
        ++raised;
        EXPECT_LT(i, 3u) << "at level 3 only the first three power-ups can come up";
        EXPECT_EQ(item.ownedRate, rates[i] + item.rateUpgrade);
    }
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(h.host().files().Exists(paths().items));

    Open(2);
    // Three coins spent on three chests and one won back leave 1, which pays for the fourth chest.
    EXPECT_EQ(gm().countDola, 1) << "the coin came back";
    EXPECT_TRUE(chest().dola[0]->gameObject().activeSelf());

    Open(3);
    const ChestReward knife = chest().opened.back();
    EXPECT_GE(knife.value, 80);
    EXPECT_LE(knife.value, 95);
    EXPECT_TRUE(gm().dataKnife[knife.value]->isUnlock);
    EXPECT_TRUE(chest().giftChests[3]->imageReward->gameObject().activeSelf());
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"apples", "powerUp", "coin", "knife"}));
    nlohmann::json trace = TraceWriter::Snapshot(h.host(), 0, {});
    ASSERT_EQ(trace["chest"].size(), 4u);
    EXPECT_EQ(trace["chest"][3]["kind"], "knife");
    EXPECT_EQ(trace["chest"][3]["value"], knife.value);
    // For a power-up the reward's value is an index into dataItem, and the trace lists its
    // power-ups in the same order.
    const int b = chest().opened[1].value;
    EXPECT_EQ(trace["powerUps"][b]["ownedRate"], gm().dataItem[b]->ownedRate);

    EXPECT_EQ(gm().countDola, 0);
    EXPECT_NE(File(paths().iventory).find("\"countDola\":0"), std::string::npos);
    EXPECT_TRUE(Shown("btnChestVideo"));
    EXPECT_TRUE(Shown("btnChestNoThanks"));
    // The tap itself must still be accepted, since Tap asserts it; what is checked is that the
    // press opens nothing when no coin is left.
    Tap("btnChest4");  // no coin left: nothing happens
    EXPECT_EQ(chest().opened.size(), 4u);

    Tap("btnChestNoThanks");
    h.Run(1);
    EXPECT_EQ(UI::ins->current, MenuUI::EndGame);
    EXPECT_EQ(PoolKnife::pool->SpawnedCount(), 0u);
    EXPECT_FALSE(TraceWriter::Snapshot(h.host(), 0, {}).contains("chest")) << "only on the chest screen";
}

TEST_F(ChestTest, TheVideoGivesThreeMoreCoinsOncePerVisitAndWonRewardsStayWon) {
    Visit(3, 0);
    // Four rolls serve three chests: 10 takes slot 0, 90 falls in slot 4 and is refused at level
    // 0, 50 takes its place as slot 1 with 30 apples, and 75 gives slot 2.
    rolls = {10, 90, 50, 75};  // slot 0; the power-up row needs level 1, so 90 is drawn again
    for (int i = 0; i < 3; ++i) Open(i);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"apples", "apples", "apples"}));
    EXPECT_EQ(chest().opened[1].value, 30);

    h.host().ads().QueueOutcome(backend::ScriptedAdvertising::Outcome::Failure);
    Tap("btnChestVideo");
    EXPECT_EQ(gm().countDola, 0) << "a failed video changes nothing";
    EXPECT_TRUE(Shown("btnChestVideo"));

    Tap("btnChestVideo");
    h.RunSeconds(0.3);
    EXPECT_EQ(gm().countDola, 3);
    EXPECT_NE(File(paths().iventory).find("\"countDola\":3"), std::string::npos);
    EXPECT_FALSE(Shown("btnChestVideo"));
    // Called directly because the button is hidden by now, so the limit has to hold in the method
    // as well as on the screen.
    chest().WatchVideo();  // a second video in the same visit pays nothing
    EXPECT_EQ(gm().countDola, 3);
    EXPECT_TRUE(chest().dola[2]->gameObject().activeSelf());

    // 20, 60 and 72 fall in slots 0, 1 and 2 and are refused, so the first chest uses four of the
    // six rolls. The coin won by the second chest leaves one coin after the third.
    rolls = {20, 60, 72, 85, 94, 97};  // rows 0-2 are won already: 85 gives 70, 94 the coin back
    for (int i = 3; i < 6; ++i) Open(i);
    EXPECT_EQ(chest().opened[3].value, 70);
    EXPECT_EQ(chest().opened[4].kind, "coin");
    EXPECT_EQ(chest().opened[5].kind, "knife");
    EXPECT_EQ(gm().countDola, 1);
    EXPECT_FALSE(Shown("btnChestNext"));
    // Slot 8, paid with the last coin. Only when that is gone does the way out appear, here as the
    // next button because the video has been used.
    rolls = {99.7f};
    Open(6);
    EXPECT_EQ(chest().opened[6].slot, 8);
    EXPECT_TRUE(Shown("btnChestNext"));
    EXPECT_FALSE(Shown("btnChestVideo")) << "no second video offer";
    std::set<int> slots;
    for (const ChestReward& r : chest().opened) slots.insert(r.slot);
    EXPECT_EQ(slots.size(), chest().opened.size()) << "no row twice in a visit";

    Tap("btnChestNext");
    EXPECT_EQ(UI::ins->current, MenuUI::EndGame);

    // The next visit starts afresh: every row available, covers closed, the video offered.
    Visit(1, 0);
    // The same roll as in the first visit gives slot 0 again, which it could not if the won rows
    // were carried over.
    rolls = {10};
    Open(0);
    EXPECT_EQ(chest().opened.front().value, 10);
    EXPECT_TRUE(Shown("btnChestVideo"));
}

TEST_F(ChestTest, AKeyboardPlayerOpensAChestAndLeaves) {
    Visit(1, 0);
    rolls = {10};
    h.Key(engine::Key::Tab);
    h.Key(engine::Key::Enter);
    h.RunSeconds(0.3);
    ASSERT_EQ(chest().opened.size(), 1u);
    // The opened chest drops out of the focus order; the choice buttons come in.
    for (int i = 0; i < 12 && UI::ins->current == MenuUI::Chest; ++i) {
        h.Key(engine::Key::BackTab);
        const engine::ButtonSpot* spot = h.engine().navigator().focused();
        if (spot && spot->button->gameObject().name == "btnChestNoThanks") h.Key(engine::Key::Enter);
    }
    EXPECT_EQ(UI::ins->current, MenuUI::EndGame);
}

TEST_F(ChestTest, EnterAloneOpensEveryChestThenReachesTheVideo) {
    Visit(3, 0);
    // The slots are 0, 1 and 2, so no draw is repeated and each Enter uses exactly one roll.
    rolls = {10, 50, 75};  // three different slots
    for (int i = 0; i < 3; ++i) {
        h.Key(engine::Key::Enter);  // the focus moves on to a closed chest each time
        h.RunSeconds(0.3);
    }
    ASSERT_EQ(chest().opened.size(), 3u);
    h.RunSeconds(0.3);  // the choice buttons grow in
    h.engine().navigator().Refresh(h.engine());
    const engine::ButtonSpot* spot = h.engine().navigator().focused();
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->button->gameObject().name, "btnChestVideo") << "not a spent chest";
}

TEST_F(ChestTest, AKnifeRollWhenEveryChestKnifeIsOwnedUnlocksItAgainAndGivesNothingElse) {
    for (int id = 80; id < 120; ++id) gm().dataKnife.at(id)->isUnlock = true;
    const int apples = gm().countApple;
    Visit(1, 0);
    rolls = {99};  // the 96-111 row
    // Deleted after the screen is open and before the chest is, so the file found later can only
    // come from the reward itself.
    h.host().files().Delete(paths().knife, nullptr);
    Open(0);
    const ChestReward& won = chest().opened.at(0);
    EXPECT_EQ(won.kind, "knife");
    EXPECT_TRUE(gm().dataKnife[won.value]->isUnlock);
    EXPECT_TRUE(h.host().files().Exists(paths().knife)) << "the knife file is written again";
    EXPECT_EQ(gm().countApple, apples);
    EXPECT_EQ(gm().countDola, 0);
}

TEST_F(ChestTest, ThePowerUpRewardAtLevelOneAlwaysRaisesTheFirstPowerUp) {
    Visit(3, 1);
    rolls = {89};
    Open(0);
    EXPECT_EQ(chest().opened.at(0).value, 0);
    // 89 is slot 4 again and is refused; 1 then falls in slot 0, which gives apples.
    rolls = {89, 1};  // the row was won: the draw repeats
    Open(1);
    EXPECT_EQ(chest().opened.at(1).kind, "apples");
}

}  // namespace
