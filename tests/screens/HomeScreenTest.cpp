// The home screen: what it shows, how it comes in and goes out, and how the play button
// starts exactly one run.
#include <gtest/gtest.h>

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/data/GameManager.h"
#include "game/data/Keys.h"
#include "game/play/ControlGame.h"
#include "game/screens/UI.h"
#include "game/screens/UIBackGround.h"
#include "game/screens/UIHome.h"
#include "support/GameHarness.h"

namespace {

using testsupport::GameHarness;

TEST(HomeScreen, OpensWithItsEntryAnimationAndShowsTheStoredBests) {
    GameHarness h;
    // The bests are stored before the first step, because that step opens the home screen and
    // fills in its texts.
    h.host().prefs().SetInt(Keys::HighScore, 41);
    h.host().prefs().SetInt(Keys::HighStage, 7);
    h.Run(1);
    UIHome& home = *UI::ins->home;
    EXPECT_EQ(h.Screen(), MenuUI::Home);
    EXPECT_TRUE(UI::ins->backGround->IsShown());
    // After a single step the pieces are still near their starting points. The button has to
    // travel to x -160 and the logo down to y 447.
    EXPECT_LT(home.btnPlay[0]->anchoredPosition.x, -300) << "the play row slides in from the sides";
    EXPECT_GT(home.logo->anchoredPosition.y, 600) << "the logo drops in from above";
    h.RunSeconds(0.5);
    // The comparison is exact, so the animation has to end on its target and not just close to it.
    EXPECT_EQ(home.btnPlay[0]->anchoredPosition, (engine::Vec2{-160, -220}));
    EXPECT_EQ(home.btnPlay[1]->anchoredPosition, (engine::Vec2{160, -220}));
    EXPECT_EQ(home.logo->anchoredPosition, (engine::Vec2{40, 447}));
    // botGroup and posEnd belong together by index, one resting place for each piece.
    for (size_t i = 0; i < home.botGroup.size(); ++i) EXPECT_EQ(home.botGroup[i]->anchoredPosition, home.posEnd[i]);
    EXPECT_EQ(home.imageKnife->transform().localScale.x, 1.0f);
    EXPECT_EQ(home.txtHighScore->text, "SCORE 41");
    EXPECT_EQ(home.txtHighStage->text, "STAGE 7");
}

TEST(HomeScreen, ReturningAfterARunReadsTheBestsFromTheStore) {
    GameHarness h;
    h.StartRun();
    h.ThrowAndSettle();
    h.ThrowAndSettle();
    // The player state and the store disagree: the screen believes the store.
    h.manager().highScore = 999;
    // The two sources now hold 999 and 2, so the text tells which one was read.
    h.host().prefs().SetInt(Keys::HighScore, 2);
    UI::ins->home->ShowHome();
    EXPECT_EQ(UI::ins->home->txtHighScore->text, "SCORE 2");
    EXPECT_EQ(UI::ins->home->txtHighStage->text, "STAGE 1");
}

// HideHome without an argument moves the pieces out but leaves the current screen as it is. With
// an action it does the same and calls the action once the exit is over.
TEST(HomeScreen, HideHomeWithoutAnActionOnlyAnimates) {
    GameHarness h;
    h.RunSeconds(0.6);
    UIHome& home = *UI::ins->home;
    home.HideHome();
    h.RunSeconds(0.25);
    EXPECT_EQ(h.Screen(), MenuUI::Home);
    EXPECT_EQ(home.imageKnife->transform().localScale.x, 0.0f);
    EXPECT_EQ(home.btnPlay[1]->anchoredPosition, (engine::Vec2{800, -220}));
    bool ran = false;
    // The knife has shrunk to nothing by now, so the screen is shown again first to give the
    // second exit something to shrink.
    home.ShowHome();
    home.HideHome([&] { ran = true; });
    // The two waits enclose the moment of the call: not yet after 0.1 s, done after 0.25 s.
    h.RunSeconds(0.1);
    EXPECT_FALSE(ran) << "the action waits for the knife to shrink";
    h.RunSeconds(0.15);
    EXPECT_TRUE(ran);
}

TEST(HomeScreen, PlayFadesOutThenStartsOneRunHoweverOftenItIsTapped) {
    GameHarness h;
    // Lets the entry animation finish before the button is tapped.
    h.RunSeconds(0.6);
    engine::CanvasGroup& fade = *UI::ins->home->canvasGroup;
    ASSERT_TRUE(h.Tap("btnPlay"));
    EXPECT_LT(fade.alpha, 1.0f) << "the fade has begun";
    EXPECT_EQ(h.Screen(), MenuUI::Home);
    // A player tapping every 0.15 s: a tap inside the fade neither restarts it nor
    // holds the player on the home screen.
    float lastAlpha = fade.alpha;
    // This wait ends inside the fade, and the same wait after the second tap ends beyond it. If
    // that tap began the fade again, the home screen would still be up at the check below.
    h.Run(8);
    EXPECT_TRUE(h.Tap("btnPlay"));
    EXPECT_LT(fade.alpha, lastAlpha);
    h.Run(8);
    EXPECT_EQ(h.Screen(), MenuUI::GamePlay) << "the fade takes 0.2 s";
    EXPECT_FALSE(UI::ins->backGround->IsShown());
    EXPECT_EQ(h.game().modePlay, ModePlay::Normal);
    EXPECT_EQ(h.game().gameStatus, GameStatus::Play);
    // The taps on the play button must not reach the run as throws, so no knife has scored when it
    // begins.
    EXPECT_EQ(h.manager().scoreKnife, 0) << "no tap on the home screen threw a knife";
}

}  // namespace
