// The knife shop as a player meets it: open it, turn pages, pick knives, pay for them in
// apples or videos, roll the random unlock, switch on the use-all knives, come back after
// a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/FocusNavigator.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "app/TraceWriter.h"
#include "game/data/GameManager.h"
#include "game/data/Keys.h"
#include "engine/Pool.h"
#include "game/play/ControlGame.h"
#include "game/play/PoolNotEnough.h"
#include "game/play/ControlKnife.h"
#include "game/screens/UI.h"
#include "game/screens/UIHome.h"
#include "game/shop/ShopKnifeItem.h"
#include "game/shop/SnapPager.h"
#include "game/shop/UIShop.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

using backend::ScriptedAdvertising;
using testsupport::GameHarness;
using testsupport::TempDir;

// Drives the knife shop through taps, drags and keys, and compares what it shows with the
// manager's records. Most tests share a fixture that opens the shop on a folder of its own;
// launching again drops the running game and starts another on that folder, so whatever is still
// there afterwards was saved. Purchases go from a tile to a price button to the manager's apples
// and records, and a test checks both ends of that path. The entry and keyboard tests build their
// own game instead. These ids stand for the different ways a knife is come by.
constexpr int kAppleKnife = 1;     // 100 apples
constexpr int kVideoKnife = 54;    // two videos
constexpr int kChestKnife = 80;
constexpr int kChallengeKnife = 120;
constexpr int kOwnedKnife = 136;

// Asks about the parents too, so a part counts as hidden when something above it is switched off.
// Null counts as hidden.
bool Shown(const engine::GameObject* obj) { return obj && obj->ActiveInHierarchy(); }
bool Shown(const engine::Component* c) { return c && c->gameObject().ActiveInHierarchy(); }

// A game on a folder that outlives it, so a test can quit and start again; the shop open.
class ShopTest : public ::testing::Test {
protected:
    // Declared before the game: members are destroyed in reverse order, so the game is gone before
    // its folder is.
    TempDir dir;
    std::unique_ptr<GameHarness> h;

    void SetUp() override { Launch(); }
    // Starts the game and opens the shop from the home screen, as a player does.
    void Launch(std::uint64_t seed = 1) {
        // The old game has to go first. Assigning alone would build the new one while the old
        // still ran on the same folder.
        h.reset();
        h = std::make_unique<GameHarness>(seed, dir.path());
        h->Run(1);
        ASSERT_TRUE(h->Tap("btnShop"));
        h->RunSeconds(0.6);  // the home screen slides out, the shop slides in
        ASSERT_EQ(h->Screen(), MenuUI::Shop);
    }
    // These look the objects up on each call, so they stay right after a restart. A reference or
    // tile pointer kept across Launch would dangle.
    UIShop& shop() { return *UI::ins->shop; }
    GameManager& gm() { return h->manager(); }
    ScriptedAdvertising& ads() { return h->host().ads(); }
    ShopKnifeItem& item(int id) { return *shop().shopKnife.at(id); }
    // Turns to the knife's page and taps its tile.
    void Select(int id) {
        // Records below the limit carry their own page; the ids from there on share the last one.
        int page = id < UIShop::kPageKnifeCount ? gm().dataKnife[id]->indexPage : UIShop::kMorePage;
        shop().scrollSnap->GoToScreen(page);
        ASSERT_TRUE(h->Tap("btnKnife" + std::to_string(id)));
    }
    void TapUnlock() {
        // Goes by the price button that is showing. With neither showing it tries the video
        // button, and the tap fails the test.
        bool apple = Shown(shop().btnApple);
        ASSERT_TRUE(h->Tap(apple ? "btnApple" : "btnVideo"));
    }
    // Adds the difference, which may be negative, so the count ends at exactly n whatever it was:
    // from 149 to 1000 it adds 851.
    void GiveApples(int n) { gm().AddApple(n - gm().countApple); }
    size_t Notices() { return PoolNotEnough::pool ? PoolNotEnough::pool->SpawnedCount() : 0; }
    // Counts records, so the knives owned from the start are in it, unlike in the shop's own
    // label.
    int Owned() {
        return int(std::count_if(gm().dataKnife.begin(), gm().dataKnife.end(), [](auto& k) { return k->isUnlock; }));
    }
    std::string Preview() { return shop().imageKnifeSelect->sprite->name; }
};

TEST_F(ShopTest, OpensOnTheEquippedKnifeWithEveryRecordAsAnItem) {
    EXPECT_EQ(UI::ins->current, MenuUI::Shop);
    ASSERT_EQ(shop().shopKnife.size(), gm().dataKnife.size());
    // The tests reach a tile and its record by the same index, so position and id have to agree.
    for (size_t i = 0; i < shop().shopKnife.size(); ++i) EXPECT_EQ(shop().shopKnife[i]->id, int(i));
    EXPECT_EQ(shop().knifeSelect, &item(0));
    EXPECT_TRUE(Shown(item(0).boderYellow)) << "the equipped knife wears the yellow frame";
    EXPECT_EQ(Preview(), "knife_0");
    EXPECT_EQ(shop().namePage->text, "WOODCUTTER");
    EXPECT_EQ(shop().txtCountKnife->text, "1/20") << "knives owned from the start are not counted";
    EXPECT_TRUE(Shown(item(0).imageKnife));
    EXPECT_FALSE(Shown(item(0).imageShadow));
    EXPECT_TRUE(Shown(item(kAppleKnife).imageShadow)) << "a locked knife is a silhouette";
    EXPECT_FALSE(Shown(item(kAppleKnife).imageKnife));
}

TEST_F(ShopTest, SelectingALockedKnifePreviewsItAndAnOwnedOneEquipsIt) {
    // Unlocking through the manager does not equip: knife 0 stays equipped until the tile is
    // tapped.
    gm().UnlockKnife(5);
    Select(kAppleKnife);
    EXPECT_EQ(Preview(), "knife_shadow_1");
    EXPECT_TRUE(Shown(item(kAppleKnife).boderWhite));
    EXPECT_FALSE(Shown(item(0).boderYellow));
    EXPECT_EQ(gm().idKnifeSelect, 0) << "a locked knife is not equipped";
    EXPECT_TRUE(Shown(shop().btnApple));
    EXPECT_EQ(shop().txtCostApple->text, "100");

    Select(5);
    EXPECT_EQ(gm().idKnifeSelect, 5);
    EXPECT_TRUE(Shown(item(5).boderYellow));
    EXPECT_FALSE(Shown(shop().btnUnlock));
    ASSERT_TRUE(h->Tap("btnBack"));
    h->RunSeconds(0.6);
    EXPECT_EQ(h->Screen(), MenuUI::Home);
    EXPECT_EQ(UI::ins->home->imageKnife->sprite->name, "knife_5") << "the home screen shows it";
    // Nothing is saved by hand before this, so the choice can only come back from what the shop
    // and the manager stored.
    Launch();
    EXPECT_EQ(gm().idKnifeSelect, 5) << "equipping saves the inventory";
    h->StartRun();
    EXPECT_EQ(h->game().knifeSpawn->spriteKnife->sprite->name, "knife_5") << "the next run throws it";
}

TEST_F(ShopTest, AnAppleKnifeIsBoughtOnlyWithEnoughApples) {
    struct Case {
        int apples;
        bool bought;
    };
    // Both cases use one folder, so the refused one comes first: it leaves the knife locked for
    // the other. After a purchase there would be nothing left to buy.
    for (Case c : {Case{99, false}, Case{100, true}}) {
        SCOPED_TRACE(c.apples);
        // A new game also starts without notices, so the second case can expect 0 although the
        // first raised one.
        Launch();
        GiveApples(c.apples);
        Select(kAppleKnife);
        TapUnlock();
        EXPECT_EQ(Notices(), c.bought ? 0u : 1u) << "the not-enough notice";
        EXPECT_EQ(gm().dataKnife[kAppleKnife]->isUnlock, c.bought);
        EXPECT_EQ(gm().countApple, c.bought ? 0 : c.apples);
        EXPECT_EQ(gm().idKnifeSelect, c.bought ? kAppleKnife : 0);
        EXPECT_EQ(Preview(), c.bought ? "knife_1" : "knife_shadow_1");
        EXPECT_EQ(shop().txtCountKnife->text, c.bought ? "2/20" : "1/20");
        Launch();
        EXPECT_EQ(gm().dataKnife[kAppleKnife]->isUnlock, c.bought) << "the knife file after a restart";
        EXPECT_EQ(gm().countApple, c.bought ? 0 : c.apples);
        EXPECT_EQ(shop().owenKnife.size(), c.bought ? 2u : 1u);
    }
}

TEST_F(ShopTest, AVideoKnifeCountsDownOneSuccessfulVideoAtATimeAcrossARestart) {
    shop().scrollSnap->GoToScreen(3);
    Select(kVideoKnife);
    // For a video knife the cost is the number of videos left, not apples: 2, then 1, then
    // unlocked.
    EXPECT_EQ(shop().txtVideo->text, "2 LEFT");
    EXPECT_TRUE(Shown(shop().btnVideo));
    EXPECT_FALSE(Shown(shop().btnApple));

    TapUnlock();
    EXPECT_EQ(shop().txtVideo->text, "1 LEFT");
    Launch();
    EXPECT_EQ(gm().dataKnife[kVideoKnife]->cost, 1) << "the count is saved after every video";
    Select(kVideoKnife);
    EXPECT_EQ(shop().txtVideo->text, "1 LEFT");

    // The queued failure answers one video only; the tap after it gets the default outcome, a
    // success.
    ads().QueueOutcome(ScriptedAdvertising::Outcome::Failure);
    TapUnlock();
    EXPECT_EQ(gm().dataKnife[kVideoKnife]->cost, 1) << "a failed video counts for nothing";
    EXPECT_FALSE(gm().dataKnife[kVideoKnife]->isUnlock);

    TapUnlock();
    EXPECT_TRUE(gm().dataKnife[kVideoKnife]->isUnlock);
    EXPECT_EQ(gm().idKnifeSelect, kVideoKnife) << "unlocked and equipped in the same callback";
    EXPECT_FALSE(Shown(shop().btnVideo));
    Launch();
    EXPECT_TRUE(gm().dataKnife[kVideoKnife]->isUnlock);
    EXPECT_EQ(gm().idKnifeSelect, kVideoKnife);
}

TEST_F(ShopTest, AVideoCallbackCountsDownTheKnifeItWasAskedFor) {
    // A held video gives no answer until AnswerHeld, which leaves time to pick another knife in
    // between.
    ads().SetDefaultOutcome(ScriptedAdvertising::Outcome::Held);
    Select(kVideoKnife);
    TapUnlock();
    // If the callback went by the knife selected when it arrives, this one would drop from 2 to 1
    // and the first would stay at 2.
    Select(kVideoKnife + 1);  // chosen while the video plays
    ASSERT_TRUE(ads().AnswerHeld(true));
    EXPECT_EQ(gm().dataKnife[kVideoKnife]->cost, 1);
    EXPECT_EQ(gm().dataKnife[kVideoKnife + 1]->cost, 2);
}

TEST_F(ShopTest, ChestChallengeAndOwnedKnivesAreNeverSold) {
    // More than enough, so a refusal below cannot come from a lack of apples.
    GiveApples(100000);
    for (int id : {kChestKnife, kChallengeKnife, kOwnedKnife}) {
        SCOPED_TRACE(id);
        Select(id);
        EXPECT_FALSE(Shown(shop().btnApple)) << "no price part";
        EXPECT_FALSE(Shown(shop().btnVideo));
        EXPECT_EQ(Shown(shop().objOrigin), id != kOwnedKnife) << "where it comes from instead";
        EXPECT_FALSE(h->Tap("btnApple"));
        EXPECT_FALSE(h->Tap("btnVideo"));
        // Called directly, past the hidden buttons, so the handler's own check is tested as well.
        shop().UnlockKnife();  // and the handler itself sells nothing
        EXPECT_EQ(gm().countApple, 100000);
        EXPECT_EQ(ads().VideosShown(), 0);
    }
    EXPECT_FALSE(gm().dataKnife[kChestKnife]->isUnlock);
    EXPECT_FALSE(gm().dataKnife[kChallengeKnife]->isUnlock);
}

TEST_F(ShopTest, AKnifeWonElsewhereShowsUpInTheShop) {
    // No refresh follows: the manager's unlock has to reach the open shop's tile, list and label
    // by itself.
    gm().UnlockKnife(kChestKnife);  // the chest's route
    EXPECT_TRUE(item(kChestKnife).unlock);
    EXPECT_TRUE(item(kChestKnife).imageKnife->gameObject().activeSelf());
    EXPECT_FALSE(item(kChestKnife).imageShadow->gameObject().activeSelf());
    EXPECT_EQ(shop().txtCountKnife->text, "2/20");
    gm().UnlockKnife(kChestKnife);
    EXPECT_EQ(shop().owenKnife.size(), 2u) << "an item is listed once";
}

TEST_F(ShopTest, ApplesForAVideoPayOnlyOnSuccess) {
    ads().QueueOutcome(ScriptedAdvertising::Outcome::Failure);
    ASSERT_TRUE(h->Tap("btnWatch"));
    EXPECT_EQ(gm().countApple, 0);
    // This item's rate goes into the payment, so it is fixed to make the total exact. The failed
    // video paid nothing, so 60 is a single payment.
    gm().dataItem[4]->ownedRate = 10;
    ASSERT_TRUE(h->Tap("btnWatch"));
    EXPECT_EQ(gm().countApple, 60);
}

TEST_F(ShopTest, TheUseAllSwitchAppearsAtTwentyOwnedKnivesAndMixesTheThrownKnives) {
    // Ids 1 to 18 with knife 0 make 19, one short of the switch.
    for (int id = 1; id < 19; ++id) gm().UnlockKnife(id);
    EXPECT_EQ(shop().txtCountKnife->text, "19/20");
    EXPECT_FALSE(Shown(shop().txtUseAll));
    gm().UnlockKnife(19);
    EXPECT_TRUE(Shown(shop().txtUseAll));
    EXPECT_FALSE(Shown(shop().txtCountKnife));
    EXPECT_FALSE(Shown(shop().objKnife));
    EXPECT_FALSE(h->host().prefs().HasKey(Keys::AllKnife));

    Launch();
    EXPECT_TRUE(h->host().prefs().HasKey(Keys::AllKnife)) << "the first check stores the switch off";
    EXPECT_EQ(h->host().prefs().GetInt(Keys::AllKnife), 0);
    // The second part shows while the switch is off and the first while it is on.
    EXPECT_TRUE(Shown(shop().useAllKnife[1]));
    ASSERT_TRUE(h->Tap("btnUseAll"));
    EXPECT_EQ(h->host().prefs().GetInt(Keys::AllKnife), 1);
    EXPECT_TRUE(Shown(shop().useAllKnife[0]));
    EXPECT_FALSE(Shown(shop().useAllKnife[1]));

    h->StartRun();
    std::set<std::string> thrown;
    // Knives are spawned without being thrown, which gives 40 draws without playing a stage.
    for (int i = 0; i < 40; ++i) {
        h->game().SpawnKnife();
        thrown.insert(h->game().knifeSpawn->spriteKnife->sprite->name);
    }
    EXPECT_GT(thrown.size(), 5u);
    // Dropping the six characters of "knife_" leaves the id, so "knife_12" gives 12. The limit of
    // 19 also keeps out the high ids owned from the start.
    for (const auto& name : thrown) EXPECT_LE(std::stoi(name.substr(6)), 19) << name << " is not owned";
}

TEST_F(ShopTest, PagesTurnWithTheKeysAndTheDotsFollow) {
    h->Key(engine::Key::PageDown);
    EXPECT_EQ(shop().CurrentPage(), 1);
    EXPECT_EQ(shop().namePage->text, "HUNTER");
    EXPECT_TRUE(Shown(shop().groupIconDot[1]));
    EXPECT_FALSE(Shown(shop().groupIconDot[0]));
    // Pages hold 16 knives here, so the second one begins at id 16.
    ASSERT_EQ(shop().knifeInPage.size(), 16u);
    EXPECT_EQ(shop().knifeInPage.front()->id, 16);
    h->Key(engine::Key::PadR);
    EXPECT_EQ(shop().CurrentPage(), 2) << "the shoulder button";
    // From page 2 this goes to 1, the next key to 0, and the last one has nowhere left to go.
    h->Key(engine::Key::PadL);
    h->Key(engine::Key::PageUp);
    h->Key(engine::Key::PageUp);
    EXPECT_EQ(shop().CurrentPage(), 0) << "the first page is the end";

    // The arrows walk the tiles and, at the edge of the page, turn it: the focus lands
    // on the same row of the next page.
    h->RunSeconds(0.5);
    engine::FocusNavigator& nav = h->engine().navigator();
    // A row has four tiles, so Right from tile 3 has no neighbour on this page and lands on 16,
    // the first tile of the next page's first row.
    nav.FocusOn(item(3).btnUnlock);  // the last tile of the first row
    h->Run(1);
    h->Key(engine::Key::Right);
    EXPECT_EQ(shop().CurrentPage(), 1);
    h->RunSeconds(0.5);
    nav.Refresh(h->engine());
    ASSERT_TRUE(nav.focused());
    EXPECT_EQ(nav.focused()->button, item(16).btnUnlock);
    h->Key(engine::Key::Right);
    EXPECT_EQ(nav.focused()->button, item(17).btnUnlock) << "inside the page the arrow moves the focus";
    EXPECT_EQ(shop().CurrentPage(), 1);
    h->Key(engine::Key::Enter);
    EXPECT_EQ(shop().knifeSelect, &item(17)) << "Enter taps the focused tile";

    shop().scrollSnap->GoToScreen(4);
    EXPECT_FALSE(Shown(shop().unlockButton)) << "a progress page has no random unlock";
    EXPECT_TRUE(Shown(shop().slideKnifeInPage));
    EXPECT_EQ(shop().txtCountKinfeSlider->text, "0/16");
}

TEST_F(ShopTest, ADragTurnsToTheNearestPageAndTheTraceFollows) {
    struct Case {
        float dx;
        int page;
    };
    // From page 0: a short drag springs back, one past half a page reaches the next
    // page, and dragging back past the start stays on the first page.
    for (Case c : {Case{-200, 0}, Case{-420, 1}, Case{-700, 1}, Case{500, 0}}) {
        SCOPED_TRACE(c.dx);
        shop().scrollSnap->GoToScreen(0);
        // Starts on the side the drag moves away from, to give it room: -700 runs from 340 to
        // -360, and 500 from -340 to 160.
        float from = c.dx < 0 ? 340 : -340;
        h->Drag({from, -300}, {from + c.dx, -300}, 20);
        h->RunSeconds(1);
        EXPECT_EQ(shop().CurrentPage(), c.page);
        EXPECT_TRUE(shop().scrollSnap->Settled());
        EXPECT_TRUE(Shown(shop().groupIconDot[c.page]));
        auto trace = TraceWriter::Snapshot(h->host(), h->engine().tickCount(), {});
        EXPECT_EQ(trace["shopPage"].get<int>(), c.page);
    }
    // A drag that starts on a tile turns the page without picking the tile; a press held
    // still on a tile picks it when it ends.
    shop().scrollSnap->GoToScreen(0);
    // A point on the tile of knife 6. The same point serves the drag that must not pick it and the
    // still press that must.
    engine::Vec2 tile6{80, -108};
    h->Drag(tile6, {tile6.x - 420, tile6.y}, 20);
    h->RunSeconds(1);
    EXPECT_EQ(shop().CurrentPage(), 1);
    EXPECT_EQ(shop().knifeSelect, &item(0));
    shop().scrollSnap->GoToScreen(0);
    h->Drag(tile6, tile6, 8);
    EXPECT_EQ(shop().knifeSelect, &item(6));

    auto trace = TraceWriter::Snapshot(h->host(), h->engine().tickCount(), {});
    EXPECT_EQ(trace["knifeSelect"].get<int>(), 6);
    // Like the shop's label, the trace leaves out the knives owned from the start, and looking at
    // locked knife 6 adds nothing.
    EXPECT_EQ(trace["owned"].get<int>(), 1);
}

TEST(ShopEntry, GetMoreKnivesOpensOnTheLastPageAndBackGoesHome) {
    GameHarness h;
    h.Run(1);
    UI::ins->shop->GetMoreKnife();
    h.RunSeconds(0.6);
    EXPECT_EQ(h.Screen(), MenuUI::Shop);
    EXPECT_EQ(UI::ins->shop->CurrentPage(), UIShop::kMorePage);
    EXPECT_FALSE(Shown(UI::ins->shop->unlockButton));
    // An owned knife is equipped by the tap alone, with no price to pay.
    ASSERT_TRUE(h.Tap("btnKnife137")) << "the knives owned from the start are on it";
    EXPECT_EQ(GameManager::ins->idKnifeSelect, 137);
    ASSERT_TRUE(h.Tap("btnBack"));
    h.RunSeconds(0.6);
    EXPECT_EQ(h.Screen(), MenuUI::Home);
}

// ---- random unlock ----------------------------------------------------------------------

TEST_F(ShopTest, TheRandomUnlockLandsOnTheCandidateAfterTheLastHighlight) {
    for (int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        // Each seed goes on in the same folder, so knives won under the earlier seeds stay owned
        // and the candidates shrink. The unlocks below change nothing after the first round, and
        // the apples are set back to 400.
        Launch(seed);
        for (int id : {2, 3, 5}) gm().UnlockKnife(id);
        // The list of locked knives is rebuilt after the direct unlocks, because the candidates
        // are copied from it.
        shop().UpdateListKinfe();
        GiveApples(400);
        // A copy, so that the indexes noted during the roll keep their meaning once the winner is
        // unlocked.
        std::vector<ShopKnifeItem*> candidates = shop().knifeNotUnlockInPage;
        int ownedBefore = Owned();

        ASSERT_TRUE(h->Tap("btnUnlockRandom"));
        EXPECT_EQ(gm().countApple, 250) << "paid before the run";
        EXPECT_TRUE(shop().RandomRunning());
        EXPECT_FALSE(h->Tap("btnBack")) << "the screen is held while the highlight runs";
        EXPECT_FALSE(h->Tap("btnKnife1"));
        EXPECT_FALSE(shop().scroll->horizontal);
        EXPECT_FALSE(shop().btnWatch->blocksRaycasts);
        int last = -1, steps = 0;
        bool wasOn = false;
        // Looks at the tiles once a tick and notes the last locked one with a white frame; steps
        // counts the moves from tile to tile. The winner is left out once it is unlocked. The
        // limit makes a roll that never ends fail the test instead of hanging it.
        for (int tick = 0; tick < 1500 && shop().RandomRunning(); ++tick) {
            h->Run(1);
            for (size_t i = 0; i < candidates.size(); ++i)
                if (Shown(candidates[i]->boderWhite) && !candidates[i]->unlock) {
                    if (!wasOn || last != int(i)) ++steps;
                    last = int(i);
                }
            wasOn = last >= 0;
        }
        ASSERT_FALSE(shop().RandomRunning());
        ASSERT_GE(last, 0);
        EXPECT_GT(steps, 1);
        // The roll lands one past the last highlight and wraps round: with 12 candidates, index 11
        // gives (11 + 1) % 12 = 0.
        ShopKnifeItem* pick = candidates[(last + 1) % candidates.size()];
        EXPECT_TRUE(pick->unlock);
        EXPECT_TRUE(gm().dataKnife[pick->id]->isUnlock);
        EXPECT_EQ(Owned(), ownedBefore + 1) << "one knife, and only from the page's locked ones";
        EXPECT_EQ(gm().idKnifeSelect, pick->id);
        EXPECT_EQ(shop().knifeSelect, pick);
        EXPECT_TRUE(shop().btnBack->interactable);
        EXPECT_TRUE(shop().btnUnlockRandom->interactable);
        EXPECT_EQ(gm().countApple, 250);
    }
}

TEST_F(ShopTest, ARollCutShortByAQuitStillGivesItsKnife) {
    GiveApples(400);
    const int ownedBefore = Owned();
    // Counts the tiles rather than the records, since the tiles are what the player sees during
    // the roll.
    auto tilesOwned = [&] {
        return std::count_if(shop().shopKnife.begin(), shop().shopKnife.end(), [](auto* k) { return k->unlock; });
    };
    const auto tilesBefore = tilesOwned();
    ASSERT_TRUE(h->Tap("btnUnlockRandom"));
    h->RunSeconds(0.5);
    ASSERT_TRUE(shop().RandomRunning());
    EXPECT_EQ(tilesOwned(), tilesBefore) << "the knife shows only when the roll lands";
    // For the next game to own the knife, it has to be stored before the highlight stops, not when
    // it lands.
    Launch();  // the game goes away mid-roll
    EXPECT_EQ(gm().countApple, 250);
    EXPECT_EQ(Owned(), ownedBefore + 1) << "the knife rolled for is owned after the restart";
    EXPECT_TRUE(gm().dataKnife[gm().idKnifeSelect]->isUnlock);
    EXPECT_NE(gm().idKnifeSelect, 0) << "and equipped";
}

TEST_F(ShopTest, TheLastLockedKnifeOfAPageIsUnlockedAtOnce) {
    // With knife 0 this makes 15 owned and leaves only id 15 locked on the first page, so there is
    // nothing to roll between.
    for (int id = 1; id < 15; ++id) gm().UnlockKnife(id);
    shop().UpdateListKinfe();
    ASSERT_TRUE(shop().btnUnlockRandom->interactable) << "15 owned still allow it";
    GiveApples(150);
    ASSERT_TRUE(h->Tap("btnUnlockRandom"));
    EXPECT_FALSE(shop().RandomRunning());
    EXPECT_TRUE(gm().dataKnife[15]->isUnlock);
    EXPECT_EQ(gm().idKnifeSelect, 15);
    EXPECT_EQ(gm().countApple, 0);
    // The 16th knife fills the page, so the button closes.
    EXPECT_FALSE(shop().btnUnlockRandom->interactable);
}

TEST_F(ShopTest, TheRandomUnlockNeverChargesForNothing) {
    // One apple below the price of 150.
    GiveApples(149);
    ASSERT_TRUE(h->Tap("btnUnlockRandom"));
    EXPECT_EQ(gm().countApple, 149) << "too few apples";
    EXPECT_EQ(Notices(), 1u);
    EXPECT_FALSE(shop().RandomRunning());

    // A page whose every knife is owned while 15 or fewer are: nothing left to buy.
    GiveApples(1000);
    // Cuts the first page down to ids 0 to 7, so that it can be fully owned with only 8 knives and
    // the count of owned knives is not what holds the button.
    shop().pageScrolls[0].idKnifeMax = 8;
    for (int id = 1; id < 8; ++id) gm().UnlockKnife(id);
    shop().UpdateListKinfe();
    EXPECT_FALSE(h->Tap("btnUnlockRandom")) << "the button is held";
    shop().UnlockRandom();  // and the handler itself takes nothing
    EXPECT_EQ(gm().countApple, 1000);
    // Knives 0 to 7, and four more owned from the start.
    EXPECT_EQ(Owned(), 8 + 4);
}

}  // namespace

namespace {

// The whole shop with the keyboard alone: Tab to a button, Enter to press it, the page
// keys to turn pages, Escape to leave.
TEST(ShopKeyboard, BuysEquipsAndLeavesWithKeysOnly) {
    GameHarness h;
    h.Run(1);
    // Tabs until the named button has the focus and gives up after 60 tries. There may be no focus
    // at first, hence the null check; the Tab then moves on from there.
    auto focusTo = [&](const std::string& name) {
        for (int i = 0; i < 60; ++i) {
            const engine::ButtonSpot* spot = h.engine().navigator().focused();
            if (spot && spot->button->gameObject().name == name) return true;
            h.Key(engine::Key::Tab);
        }
        return false;
    };
    GameManager::ins->AddApple(500);
    ASSERT_TRUE(focusTo("btnShop"));
    h.Key(engine::Key::Enter);
    h.RunSeconds(0.6);
    ASSERT_EQ(h.Screen(), MenuUI::Shop);
    h.engine().navigator().Refresh(h.engine());
    ASSERT_TRUE(h.engine().navigator().focused());
    EXPECT_EQ(h.engine().navigator().focused()->button->gameObject().name, "btnKnife0") << "the equipped knife";

    ASSERT_TRUE(focusTo("btnKnife4"));
    h.Key(engine::Key::Enter);
    ASSERT_TRUE(focusTo("btnApple"));
    h.Key(engine::Key::Enter);
    EXPECT_TRUE(GameManager::ins->dataKnife[4]->isUnlock);
    EXPECT_EQ(GameManager::ins->idKnifeSelect, 4);
    // Knife 4 costs 130 of the 500 apples. The second page's roll then takes 300 and leaves 70.
    EXPECT_EQ(GameManager::ins->countApple, 370);

    h.Key(engine::Key::PageDown);
    h.RunSeconds(0.5);
    ASSERT_TRUE(focusTo("btnUnlockRandom"));
    h.Key(engine::Key::Enter);
    EXPECT_EQ(GameManager::ins->countApple, 70) << "the second page's price";
    h.RunUntil([] { return !UI::ins->shop->RandomRunning(); }, 1500);
    // The roll equips its winner, so the equipped id tells which knife it was; the second page
    // holds 16 to 31.
    int picked = GameManager::ins->idKnifeSelect;
    EXPECT_GE(picked, 16);
    EXPECT_LT(picked, 32);

    h.Key(engine::Key::Escape);
    h.RunSeconds(0.6);
    EXPECT_EQ(h.Screen(), MenuUI::Home);
    EXPECT_EQ(UI::ins->home->imageKnife->sprite->name, "knife_" + std::to_string(picked));
}

}  // namespace

namespace {

// The page's owned count follows a video unlock at once; the price of a locked knife
// picked on one page does not follow the player to another.
TEST_F(ShopTest, AVideoUnlockCountsAtOnceAndAPriceStaysOnItsKnifesPage) {
    Select(kVideoKnife);
    // Taken as a copy before the two videos this knife needs, since the label changes under it.
    const std::string before = shop().txtCountKinfeSlider->text;
    TapUnlock();
    TapUnlock();
    ASSERT_TRUE(gm().dataKnife[kVideoKnife]->isUnlock);
    EXPECT_NE(shop().txtCountKinfeSlider->text, before) << "the page's count took the new knife";
    EXPECT_EQ(shop().txtCountKnife->text, "2/20");

    Select(kAppleKnife);
    EXPECT_TRUE(Shown(shop().btnApple));
    // The selection stays on the knife while the page moves on; only its price is hidden, so
    // turning back brings the price up without another tap.
    shop().scrollSnap->GoToScreen(gm().dataKnife[kAppleKnife]->indexPage + 1);
    h->RunSeconds(0.5);
    EXPECT_FALSE(Shown(shop().btnUnlock)) << "no price on a page the knife is not on";
    shop().scrollSnap->GoToScreen(gm().dataKnife[kAppleKnife]->indexPage);
    h->RunSeconds(0.5);
    EXPECT_TRUE(Shown(shop().btnApple)) << "and back with it";
}

}  // namespace
