// The bot between throws: it takes the ways on that a player would, never waiting on a
// popup for ever.
#include <gtest/gtest.h>

#include "app/AutoPlayer.h"
#include "game/data/DataChallenge.h"
#include "game/data/GameManager.h"
#include "game/play/ControlGame.h"
#include "game/rewards/PopupWinChallenge.h"
#include "game/screens/UI.h"
#include "game/screens/UIGamePlay.h"
#include "support/GameHarness.h"

namespace {

using testsupport::GameHarness;

// A challenge won: NEXT leads on; the last rung's win (NEXT off) goes home instead.
TEST(AutoPlayerTest, AWonChallengeIsLeftByNextOrElseHome) {
    for (bool lastRung : {false, true}) {
        SCOPED_TRACE(lastRung ? "the last rung" : "a rung");
        GameHarness h;
        AutoPlayer bot;
        h.host().SetInputFilter([&](engine::InputFrame& frame) { bot.Decide(h.engine(), frame); });
        h.Run(1);
        h.game().modePlay = ModePlay::Challenge;
        h.game().idChallenge = 0;
        h.manager().dataChallenges.at(0)->levelBoss = 1;
        UI::ins->gamePlay->ShowGamePlay();
        UI::ins->gamePlay->ChangePopup(MenuPopup::NextChallenge);
        UI::ins->gamePlay->challenge->SetNextEnabled(!lastRung);
        ASSERT_EQ(h.Popup(), MenuPopup::NextChallenge);
        bool wentHome = false;
        h.host().SetTickObserver([&](std::uint64_t) { wentHome = wentHome || h.Screen() == MenuUI::Home; });
        h.RunSeconds(5);
        EXPECT_NE(h.Popup(), MenuPopup::NextChallenge);
        EXPECT_EQ(wentHome, lastRung) << "NEXT when it leads on, else home";
    }
}

}  // namespace
