// The HUD over a run: the knife column and its side, the stage dots, the caption, and
// the popups it hosts.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/data/GameManager.h"
#include "game/data/Keys.h"
#include "game/play/ControlGame.h"
#include "game/rewards/PopupUnlockKnife.h"
#include "game/rewards/PopupWinChallenge.h"
#include "game/rewards/UIChallenge.h"
#include "game/screens/Revive.h"
#include "game/screens/UI.h"
#include "game/screens/UIGamePlay.h"
#include "support/GameHarness.h"

namespace {

using testsupport::GameHarness;

TEST(GamePlayHud, TheKnifeColumnStandsOnTheSideTheHandSettingGives) {
    struct Case {
        const char* stored;  // nullptr: the key is missing
        float x;
    };
    // A missing setting has to give the same side as a stored 1.
    for (Case c : {Case{nullptr, -310}, Case{"1", -310}, Case{"0", 310}}) {
        GameHarness h;
        // Written before the run starts, in a new game for each case, so no side is carried over
        // from the case before.
        if (c.stored) h.host().prefs().SetInt(Keys::LeftHand, std::atoi(c.stored));
        h.StartRun();
        EXPECT_EQ(UI::ins->gamePlay->groupKnife->anchoredPosition, (engine::Vec2{c.x, -380}))
            << (c.stored ? c.stored : "missing");
    }
}

TEST(GamePlayHud, EachKnifeOfTheStageHasAnIconAndTheLastSpawnedIsPaintedFirst) {
    GameHarness h;
    h.StartRun();
    UIGamePlay& hud = *UI::ins->gamePlay;
    // Sets the stage's knife count by hand and builds the column again. Exactly 8 icons means that
    // those from the run's start were replaced, not added to.
    h.game().countKnifeNextStage = 8;
    hud.SpawnCountKnife();
    ASSERT_EQ(hud.listKnifeIcon.size(), 8u);
    for (engine::UIImage* icon : hud.listKnifeIcon) EXPECT_EQ(icon->color, engine::Color::White());
    // The list is in spawn order and the children are in the reverse order, so index 7 is the
    // first child and index 0 the last. The throw below blackens index 7 first, and the used icons
    // grow from that end.
    EXPECT_EQ(hud.groupKnife->transform().children().front(), &hud.listKnifeIcon[7]->transform())
        << "each new icon becomes the first child";
    h.ThrowAndSettle();
    EXPECT_EQ(hud.listKnifeIcon[7]->color, engine::Color::Black());
    EXPECT_EQ(hud.listKnifeIcon[6]->color, engine::Color::White());
    // Icons stand top to bottom in child order, inside the column's backing.
    float top = hud.listKnifeIcon[7]->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition.y;
    float bottom = hud.listKnifeIcon[0]->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition.y;
    // A larger y is higher up, so the last spawned icon stands at the top.
    EXPECT_GT(top, bottom);
    EXPECT_GT(hud.groupKnife->sizeDelta.y, top - bottom);
}

TEST(GamePlayHud, DotsFillOneByOneAndStartOverAfterTheFifth) {
    GameHarness h;
    h.StartRun();
    UIGamePlay& hud = *UI::ins->gamePlay;
    // Gives the indexes of the dots at full size. It first runs a quarter of a second so that a
    // dot still growing or shrinking can settle, which means each call also moves the game on.
    auto shown = [&] {
        h.RunSeconds(0.25);
        std::vector<int> on;
        for (int i = 0; i < 5; ++i)
            if (hud.iconDot[size_t(i)]->transform().localScale.x > 0.99f) on.push_back(i);
        return on;
    };
    EXPECT_EQ(shown(), std::vector<int>{0});
    std::vector<std::vector<int>> seen;
    // Starting from dot 0 alone, the fourth call fills all five, the fifth goes back to dot 0 and
    // the sixth lights dot 1 again.
    for (int call = 0; call < 6; ++call) {
        hud.NextIconDot();
        seen.push_back(shown());
    }
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{
                        {0, 1}, {0, 1, 2}, {0, 1, 2, 3}, {0, 1, 2, 3, 4}, {0}, {0, 1}}));
}

TEST(GamePlayHud, ChallengeRunsShowTheChallengesNameAndHostedPopupsSwitchTogether) {
    GameHarness h;
    h.StartRun();
    UIGamePlay& hud = *UI::ins->gamePlay;
    EXPECT_EQ(hud.txtStage->text, "STAGE 1");
    h.game().modePlay = ModePlay::Challenge;
    h.game().idChallenge = 0;
    // The rung counts from zero, so 2 is shown as 3. The caption is read after SpawnCountKnife,
    // which brings it up to date for the mode set by hand above.
    UI::ins->challenge->nameChallenge = UIChallenge::RungTitle(h.manager().dataChallenges[0]->nameChallenge, 2);
    hud.SpawnCountKnife();
    EXPECT_EQ(hud.txtStage->text, h.manager().dataChallenges[0]->nameChallenge + " 3");
    // Searching back from position 0 can match only at the very start, so this says that the
    // caption does not begin with STAGE.
    EXPECT_EQ(hud.txtStage->text.rfind("STAGE ", 0), std::string::npos);

    struct Case {
        MenuPopup popup;
        bool revive, next, unlock;
    };
    // The popups follow each other without closing in between, so each step also checks that the
    // one before was hidden. None comes last and has to hide the third.
    for (Case c : {Case{MenuPopup::Revive, true, false, false}, Case{MenuPopup::NextChallenge, false, true, false},
                   Case{MenuPopup::UnlockKnife, false, false, true}, Case{MenuPopup::None, false, false, false}}) {
        hud.ChangePopup(c.popup);
        EXPECT_EQ(hud.uiRevive->IsShown(), c.revive) << MenuPopupName(c.popup);
        EXPECT_EQ(hud.challenge->IsShown(), c.next) << MenuPopupName(c.popup);
        EXPECT_EQ(hud.unlockKnife->IsShown(), c.unlock) << MenuPopupName(c.popup);
        EXPECT_EQ(h.Popup(), c.popup);
    }
}

}  // namespace
