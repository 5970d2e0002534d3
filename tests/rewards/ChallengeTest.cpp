// The challenge ladder as a player climbs it: the challenge screen, a rung's five stages
// up to its boss, the win step with its reward knife and popups, the last rung, a failed
// rung replayed from the end screen, and the ladder kept across a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SkeletonAnimation.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/data/GameManager.h"
#include "game/data/LevelSystem.h"
#include "game/play/ControlGame.h"
#include "game/rewards/PopupUnlockKnife.h"
#include "game/rewards/PopupWinChallenge.h"
#include "game/rewards/UIChallenge.h"
#include "game/screens/ExpPopup.h"
#include "game/screens/Revive.h"
#include "game/screens/UI.h"
#include "game/screens/UIEndGame.h"
#include "game/screens/UIGamePlay.h"
#include "game/target/ControlTarget.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

using testsupport::GameHarness;

// Climbs the challenge ladders through the real screens, or calls the win step directly where only
// its result matters. The fixture's helpers build on each other: OpenAndPlay enters a ladder from
// home, SkipStage clears one target with the debug key, and BeatRung repeats that through the
// boss. Tests set levelBoss, levelUnlock and idUnlock in the live ladder data to begin at a chosen
// rung. These count from 0, so a levelBoss of 3 is shown to the player as challenge 4. Captions
// and popups are then compared with the same data.
std::string Upper(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The harness sits behind a pointer so that a test can destroy it and build another on the same
// save folder, as a restart would.
class ChallengeTest : public ::testing::Test {
protected:
    // Must stay declared before the harness: its path is needed to build the harness, and members
    // are destroyed in reverse order, so the folder outlives the game using it.
    testsupport::TempDir dir;
    std::unique_ptr<GameHarness> h = std::make_unique<GameHarness>(1, dir.path());

    void SetUp() override {
        h->Run(1);
        // SkipStage works through the debug key S, which does nothing while this is off.
        gm().debugKeys = true;
        NoLevelUp();
    }

    GameManager& gm() { return h->manager(); }
    ControlGame& game() { return h->game(); }
    LevelSystem& levels() { return *LevelSystem::ins; }
    UIGamePlay& hud() { return *UI::ins->gamePlay; }
    PopupWinChallenge& win() { return *hud().challenge; }
    PopupUnlockKnife& knifePopup() { return *hud().unlockKnife; }
    // Hands out the game's own data, not a copy: writing to it moves the player on the ladder, and
    // a kept reference shows later changes. It ends with the harness.
    DataChallenge& ladder(int id) { return *gm().dataChallenges.at(id); }

    // Boss experience fills the bar without a level and without the double roll, unless
    // a test wants otherwise.
    void NoLevelUp() {
        // The threshold lives in two places, the level table and the level system's current value.
        // Both must be raised, or the next boss could still bring up the level panel.
        for (auto& level : gm().dataLevel) level->expNextLevel = 1e6f;
        levels().expNextLevel = 1e6f;
        gm().dataItem.at(5)->ownedRate = 0;
    }

    // From the home screen, the way a player opens a ladder.
    void OpenAndPlay(int id) {
        ASSERT_TRUE(h->Tap("btnChallenge"));
        h->RunSeconds(0.6);  // the cards slide in
        ASSERT_TRUE(h->Tap("btnChallenge" + std::to_string(id)));
        // Gives the run twelve ticks to put up its first target.
        h->Run(12);
    }
    // Clears one stage with the debug key and waits for the next target (or, after the
    // boss, for a popup over the win).
    void SkipStage() {
        // Remembered so that the wait ends on a new stage and cannot be satisfied by the one just
        // cleared.
        int before = game().stageChallenge;
        h->host().KeyNext(engine::Key::S);
        h->Run(1);
        ASSERT_TRUE(h->RunUntil([&] {
            // Four ways out: the next target is in play, the win popup, the knife popup, or the
            // level-up panel. The last two can come up in place of the win popup after a boss.
            return (game().gameStatus == GameStatus::Play && game().stageChallenge != before) ||
                   h->Popup() == MenuPopup::NextChallenge || h->Popup() == MenuPopup::UnlockKnife ||
                   (levels().expPopup->levelUp && levels().expPopup->levelUp->ActiveInHierarchy());
        }, 600)) << "after stage " << before;
    }
    void BeatRung() {
        while (game().stageChallenge < 5) SkipStage();
        // At 5 the boss is standing, so one more skip beats it. No new target follows, just a
        // popup.
        SkipStage();
        h->RunSeconds(0.4);  // the popup has scaled in
    }
    int Logged(const std::string& line) {
        const auto& lines = engine::Log::History();
        return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(line) != std::string::npos; }));
    }
};

TEST_F(ChallengeTest, ARungIsFiveStagesUpToItsBossThenTheWinPopupLeadsToTheNextRung) {
    // Doubles the experience a boss pays, so the check further down can tell whether the
    // multiplier was applied.
    gm().rewardMultiplier = 2;
    const DataChallenge& c = ladder(1);
    OpenAndPlay(1);
    ASSERT_EQ(game().modePlay, ModePlay::Challenge);
    EXPECT_EQ(game().idChallenge, 1);
    for (int stage = 1; stage <= 4; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        ASSERT_EQ(game().stageChallenge, stage);
        // The number after the name is the rung, levelBoss + 1, and stays the same through all of
        // the rung's stages.
        EXPECT_EQ(hud().txtStage->text, c.DisplayName() + " 1");
        // The dots count from 0 and stageChallenge from 1, hence the difference of one.
        EXPECT_EQ(hud().stage, stage - 1) << "the dots follow the rung's stages";
        EXPECT_EQ(game().target->anim->pose().skin, std::to_string(gm().dataBosses.at(2)->id));
        SkipStage();
    }
    ASSERT_EQ(game().stageChallenge, 5);
    EXPECT_EQ(hud().stage, 4);
    EXPECT_EQ(game().target->anim->pose().skin, std::to_string(c.idBoss[0]->id));
    EXPECT_EQ(hud().txtStage->text, "BOSS " + Upper(c.idBoss[0]->nameBoss));
    // Index 0 in these lists belongs to the first rung, since levelBoss is still 0 here.
    EXPECT_EQ(game().idRotateChallenge, c.idRolling[0]);
    EXPECT_EQ(game().idStageChallenge, c.idStage[0]);

    SkipStage();
    h->RunSeconds(0.4);
    EXPECT_EQ(h->Popup(), MenuPopup::NextChallenge) << "rung 1 pays no knife";
    EXPECT_EQ(levels().currentExp, float(c.exp[0] * 2)) << "the rung's experience times the multiplier";
    EXPECT_FALSE(levels().expPopup->IsShown());
    EXPECT_EQ(win().txtTitle->text, c.DisplayName());
    EXPECT_EQ(win().txtComplete->text, "CHALLENGE 1\n COMPLETE!");
    EXPECT_EQ(win().imageChallenge->sprite->name, c.spiteChallenge);
    // The ladder has already moved from 0 to 1 while the popup still names challenge 1, the rung
    // just won.
    EXPECT_EQ(c.levelBoss, 1);

    h->WaitForGuards();

    ASSERT_TRUE(h->Tap("btnNext"));
    // The result is left unchecked on purpose, as the button may or may not still answer. What
    // counts is that the rung is not built twice.
    h->Tap("btnNext");  // a second press while the popup closes
    ASSERT_TRUE(h->RunUntil([&] { return game().gameStatus == GameStatus::Play; }, 120));
    // Leaves time for a second build to show itself: it would raise stageChallenge to 2.
    h->Run(30);
    EXPECT_EQ(h->Popup(), MenuPopup::None);
    EXPECT_EQ(game().stageChallenge, 1) << "stage 1 of the next rung, built once";
    EXPECT_EQ(hud().stage, 0);
    EXPECT_EQ(hud().txtStage->text, c.DisplayName() + " 2");
}

TEST_F(ChallengeTest, TheChallengeScreenSlidesItsCardsInShowingEachCurrentRung) {
    // Puts one ladder apart from the rest, so the screen must read each ladder's own rung: 6 is
    // shown as 7, an untouched 0 as 1.
    ladder(2).levelBoss = 6;
    ASSERT_TRUE(h->Tap("btnChallenge"));
    UIChallenge& screen = *UI::ins->challenge;
    EXPECT_EQ(h->Screen(), MenuUI::Challenge);
    EXPECT_EQ(screen.txtStageChallenge[2]->text, "CHALLENGE 7");
    EXPECT_EQ(screen.txtStageChallenge[0]->text, "CHALLENGE 1");
    // Read straight after the tap, before the slide can finish. Once 0.6 seconds have passed, the
    // cards must stand exactly on their end positions.
    EXPECT_NE(screen.groupBtn[1]->anchoredPosition.x, screen.posEnd[1].x) << "still sliding";
    for (size_t i = 0; i < gm().dataChallenges.size(); ++i) {
        // Stops the test on a missing picture before the next line reads its name.
        ASSERT_TRUE(screen.imageChallenge[i]->sprite) << "challenge " << i << " has a drawn picture";
        EXPECT_EQ(screen.imageChallenge[i]->sprite->name, gm().dataChallenges[i]->spiteChallenge);
    }
    h->RunSeconds(0.6);
    for (size_t i = 0; i < screen.groupBtn.size(); ++i) EXPECT_EQ(screen.groupBtn[i]->anchoredPosition, screen.posEnd[i]);
}

// Both ways out of the knife popup open the win popup; the knife is won either way and
// only Equip puts it in hand. Two rungs later the next knife waits.
class ChallengeRewardTest : public ChallengeTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ChallengeRewardTest, ARewardRungShowsItsKnifeFirstAndTheNextRewardComesTwoRungsLater) {
    const std::string button = GetParam();
    DataChallenge& c = ladder(0);
    // A knife is due when levelBoss equals levelUnlock. Setting both to 3 puts the player on
    // challenge 4 with a reward waiting.
    c.levelBoss = c.levelUnlock = 3;
    const KnifeData& knife = *c.knifeUnlock[0];
    OpenAndPlay(0);
    BeatRung();
    ASSERT_EQ(h->Popup(), MenuPopup::UnlockKnife);
    EXPECT_TRUE(knife.isUnlock);
    EXPECT_EQ(knifePopup().nameBoss->text, Upper(c.idBoss[3]->nameBoss) + " DEFEATED!");
    EXPECT_EQ(knifePopup().imageKnife->sprite->name, knife.spriteKnife);
    // The next reward moves two rungs on, from 3 to 5, and idUnlock steps to the following knife
    // in the list.
    EXPECT_EQ(c.levelUnlock, 5);
    EXPECT_EQ(c.idUnlock, 1);
    // The win popup is already filled in while the knife popup is the one showing, so it is ready
    // whichever button closes that.
    EXPECT_EQ(win().txtComplete->text, "CHALLENGE 4\n COMPLETE!");

    h->WaitForGuards();

    ASSERT_TRUE(h->Tap(button));
    h->RunSeconds(0.4);
    EXPECT_EQ(h->Popup(), MenuPopup::NextChallenge);
    // Knife 0 is the one in hand at the start, and declining leaves it there.
    EXPECT_EQ(gm().idKnifeSelect, button == "btnEquip" ? knife.id : 0);

    h->WaitForGuards();

    ASSERT_TRUE(h->Tap("btnNext"));
    ASSERT_TRUE(h->RunUntil([&] { return game().gameStatus == GameStatus::Play; }, 120));
    BeatRung();
    // levelBoss is 4 and levelUnlock 5 at this win, so they do not match.
    EXPECT_EQ(h->Popup(), MenuPopup::NextChallenge) << "rung 5 pays nothing";
    h->WaitForGuards();
    ASSERT_TRUE(h->Tap("btnNext"));
    ASSERT_TRUE(h->RunUntil([&] { return game().gameStatus == GameStatus::Play; }, 120));
    BeatRung();
    // Now both are 5, and the second knife of the list is paid.
    EXPECT_EQ(h->Popup(), MenuPopup::UnlockKnife) << "rung 6";
    EXPECT_EQ(knifePopup().idUnlock, c.knifeUnlock[1]->id);
}

// The parameter is the name of the button to tap, so the whole climb runs once for each way out of
// the knife popup.
INSTANTIATE_TEST_SUITE_P(BothButtons, ChallengeRewardTest, ::testing::Values("btnEquip", "btnNoThanks"));

TEST_F(ChallengeTest, RungTenWonTwiceKeepsTheLadderOnItWithNextDisabled) {
    DataChallenge& c = ladder(3);
    c.levelBoss = 9;
    // With the next reward past the last rung and the knife list used up, no knife popup gets in
    // front of the win popup.
    c.levelUnlock = 11;
    c.idUnlock = int(c.knifeUnlock.size());
    OpenAndPlay(3);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("win " + std::to_string(round));
        BeatRung();
        ASSERT_EQ(h->Popup(), MenuPopup::NextChallenge);
        EXPECT_EQ(win().txtComplete->text, "CHALLENGE 10\n COMPLETE!");
        EXPECT_FALSE(win().btnNext->interactable);
        EXPECT_FALSE(h->Tap("btnNext"));
        // On other rungs a win adds one; here 9 is the last index, and going past it would read
        // beyond the ladder's lists.
        EXPECT_EQ(c.levelBoss, 9);
        h->WaitForGuards();
        ASSERT_TRUE(h->Tap("btnHome"));
        ASSERT_TRUE(h->RunUntil([&] { return h->Screen() == MenuUI::Home; }, 60));
        // The first win is followed by a replay of the same rung. After the second the test stays
        // on the home screen.
        if (round == 1) OpenAndPlay(3);
    }
    EXPECT_EQ(UI::ins->challenge->nameChallenge, c.DisplayName() + " 10") << "the replay keeps the last rung's title";
}

// An owned reward, or a used-up reward list, pays no knife and shows no knife popup.
TEST_F(ChallengeTest, AnOwnedRewardOrAUsedUpListUnlocksNothing) {
    struct Case {
        const char* name;
        bool owned;
        int idUnlock;
        // The values expected after the win. Both cases start with levelUnlock at 3.
        int levelUnlockAfter, idUnlockAfter;
    } cases[] = {
        {"owned", true, 0, 5, 1},       // the place is used up, so later rungs keep theirs
        {"used up", false, 4, 3, 4},    // past the list: nothing is read, nothing moves
    };
    h->StartRun();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DataChallenge& c = ladder(1);
        // Set again for each case, because a single run serves both and the first win has moved
        // these numbers.
        c.levelBoss = c.levelUnlock = 3;
        c.idUnlock = k.idUnlock;
        for (auto& knife : c.knifeUnlock) knife->isUnlock = k.owned;
        game().modePlay = ModePlay::Challenge;
        game().idChallenge = 1;
        // Counted after the ownership above is set, so any difference later comes from the win
        // step itself.
        int unlockedBefore = int(std::count_if(gm().dataKnife.begin(), gm().dataKnife.end(),
                                               [](const auto& knife) { return knife->isUnlock; }));
        // Runs the step that follows a beaten boss without playing the stages. It relies on the
        // mode and ladder set just above.
        game().AfterChallengeBoss();
        h->RunSeconds(0.4);
        EXPECT_EQ(h->Popup(), MenuPopup::NextChallenge);
        EXPECT_EQ(std::count_if(gm().dataKnife.begin(), gm().dataKnife.end(), [](const auto& knife) { return knife->isUnlock; }),
                  unlockedBefore);
        EXPECT_EQ(c.levelUnlock, k.levelUnlockAfter);
        EXPECT_EQ(c.idUnlock, k.idUnlockAfter);
        // The rung is won in both cases; a missing reward does not hold the player back.
        EXPECT_EQ(c.levelBoss, 4);
        // Closes the popup, so the second case cannot pass on the one left open by the first.
        hud().ChangePopup(MenuPopup::None);
    }
}

TEST_F(ChallengeTest, AFailedRungIsReplayedFromTheEndScreenAtTheSameRung) {
    DataChallenge& c = ladder(2);
    c.levelBoss = 1;
    // With both rescues off, one failure leads to the revive, and declining that leads to the end
    // screen.
    gm().dataItem.at(0)->ownedRate = 0;  // no second chance
    gm().dataItem.at(1)->ownedRate = 0;  // no extra continue
    OpenAndPlay(2);
    // A still target makes the second throw hit the first knife. The base speed has to come first,
    // as ChangeStage takes the speed from it.
    game().target->baseSpeed = 0;
    game().target->ChangeStage(0);
    h->ThrowAndSettle();
    h->ThrowAndSettle();
    ASSERT_TRUE(h->RunUntil([&] { return hud().uiRevive->IsShown(); }, 90));
    h->RunSeconds(3.1);  // the decline button shows after three seconds
    ASSERT_TRUE(h->Tap("btnNoThanks"));
    ASSERT_TRUE(h->RunUntil([&] { return h->Screen() == MenuUI::EndGame; }, 60));
    UIEndGame& end = *UI::ins->endGame;
    EXPECT_EQ(end.txtFailed->text, c.DisplayName() + "\n CHALLENGE 2 FAILED!");
    EXPECT_EQ(end.logoChallenge->sprite->name, c.spiteChallenge);

    h->WaitForGuards();

    ASSERT_TRUE(h->Tap("btnRestart"));
    ASSERT_TRUE(h->RunUntil([&] { return h->Screen() == MenuUI::GamePlay; }, 60));
    h->Run(12);
    EXPECT_EQ(game().modePlay, ModePlay::Challenge);
    EXPECT_EQ(game().idChallenge, 2);
    EXPECT_EQ(game().stageChallenge, 1);
    // Losing changes nothing on the ladder: levelBoss is still 1, so the replay is challenge 2
    // again.
    EXPECT_EQ(c.levelBoss, 1);
    EXPECT_EQ(hud().txtStage->text, c.DisplayName() + " 2");
}

TEST_F(ChallengeTest, AWinThatGainsALevelRunsTheWinStepOnceFromOK) {
    // Undoes the high thresholds from SetUp, in both places, so that this boss's experience is
    // enough for a level.
    for (auto& level : gm().dataLevel) level->expNextLevel = 10;
    levels().expNextLevel = 10;
    const DataChallenge& c = ladder(0);
    OpenAndPlay(0);
    BeatRung();
    ExpPopup& popup = *levels().expPopup;
    ASSERT_TRUE(popup.levelUp->ActiveInHierarchy());
    // A long wait with the panel open, to show that the win step does not go ahead on its own.
    h->RunSeconds(2);
    EXPECT_EQ(c.levelBoss, 0) << "the step waits for OK";
    EXPECT_EQ(h->Popup(), MenuPopup::Exp);

    h->WaitForGuards();

    ASSERT_TRUE(h->Tap("btnOK"));
    // Calls the handler directly, so a closing or disabled button cannot swallow the second press.
    // Running the win step twice would leave levelBoss at 2.
    levels().OK();  // a second press in the same moment
    h->RunSeconds(0.4);
    EXPECT_EQ(c.levelBoss, 1) << "one rung for one boss";
    EXPECT_EQ(h->Popup(), MenuPopup::NextChallenge);
    EXPECT_FALSE(popup.IsShown());
    h->WaitForGuards();
    ASSERT_TRUE(h->Tap("btnNext"));
    ASSERT_TRUE(h->RunUntil([&] { return game().gameStatus == GameStatus::Play; }, 120));
    EXPECT_EQ(hud().txtStage->text, c.DisplayName() + " 2");
}

TEST_F(ChallengeTest, TheLadderAndTheEquippedRewardSurviveARestart) {
    DataChallenge& c = ladder(1);
    c.levelBoss = c.levelUnlock = 3;
    // The id is copied out because the ladder data, and the reference to it, are gone once the
    // harness is reset.
    int knife = c.knifeUnlock[0]->id;
    h->StartRun();
    game().modePlay = ModePlay::Challenge;
    game().idChallenge = 1;
    game().AfterChallengeBoss();
    h->RunSeconds(0.4);
    h->WaitForGuards();
    ASSERT_TRUE(h->Tap("btnEquip"));
    // Writes out any saves still pending before the game is torn down, so the second harness has
    // them to load.
    h->host().FlushSaves();

    // The old game must be gone before the new one is built. Assigning alone would construct the
    // second harness first, and two games would share the same singletons and save folder for a
    // moment.
    h.reset();
    h = std::make_unique<GameHarness>(1, dir.path());
    h->Run(1);
    // Looked up anew, from the data the second harness loaded.
    const DataChallenge& loaded = ladder(1);
    // The win moved the ladder from 3 to 4, the next reward from 3 to 5 and the knife index from 0
    // to 1; all three must come back from the save.
    EXPECT_EQ(loaded.levelBoss, 4);
    EXPECT_EQ(loaded.levelUnlock, 5);
    EXPECT_EQ(loaded.idUnlock, 1);
    EXPECT_TRUE(gm().dataKnife[knife]->isUnlock);
    EXPECT_EQ(gm().idKnifeSelect, knife) << "the equipped reward knife was saved";
    ASSERT_TRUE(h->Tap("btnChallenge"));
    // The screen shows the loaded rung too: a levelBoss of 4 reads as challenge 5.
    EXPECT_EQ(UI::ins->challenge->txtStageChallenge[1]->text, "CHALLENGE 5");
}

}  // namespace
