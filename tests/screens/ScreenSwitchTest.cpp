// The screen and popup switches on the real scene, driven the way a player does: every
// home button leads to its screen or popup and back, and the switches' edge cases hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Pool.h"
#include "game/play/PoolNotEnough.h"
#include "game/rewards/PopupGift.h"
#include "game/rewards/UIChallenge.h"
#include "game/rewards/UIChest.h"
#include "game/rewards/UIPowerUp.h"
#include "game/screens/PopupUI.h"
#include "game/screens/SettingPopup.h"
#include "game/screens/UI.h"
#include "game/screens/UIRecords.h"
#include "game/screens/UIAll.h"
#include "game/screens/UIBackGround.h"
#include "game/screens/UIEndGame.h"
#include "game/screens/UIGamePlay.h"
#include "game/screens/UIHome.h"
#include "game/shop/UIShop.h"
#include "support/GameHarness.h"

namespace {

using testsupport::GameHarness;

class ScreenSwitchTest : public ::testing::Test {
protected:
    void SetUp() override { h.RunSeconds(0.6); }  // the home screen has slid in
    GameHarness h;

    std::vector<ControlUI*> Screens() {
        UI& ui = *UI::ins;
        return {ui.gamePlay, ui.home, ui.endGame, ui.powerUp, ui.shop, ui.chest,
                ui.challenge, ui.records};
    }
};

TEST_F(ScreenSwitchTest, EveryHomeButtonLeadsSomewhereAndBack) {
    struct Case {
        const char* button;
        MenuUI screen;
        MenuPopup popup;
        const char* back;
        std::vector<std::string> more = {};  // reachable beside the way back
    };
    const Case cases[] = {
        {"btnShop", MenuUI::Shop, MenuPopup::None, "btnBack"},
        {"btnChallenge", MenuUI::Challenge, MenuPopup::None, "btnBack",
         {"btnChallenge0", "btnChallenge1", "btnChallenge2", "btnChallenge3"}},
        {"btnPowerUp", MenuUI::Power, MenuPopup::None, "btnBack"},
    };
    // The gift and settings popups have tests of their own (PopupGiftTest, SettingPopupTest);
    // on a first start there is no gift, so its button is not even there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(h.Tap(c.button));
        h.RunSeconds(0.5);  // the shop waits for the home screen to slide away
        EXPECT_EQ(h.Screen(), c.screen);
        EXPECT_EQ(h.Popup(), c.popup);
        const std::vector<std::string> buttons = h.Buttons();
        std::vector<std::string> expected{c.back};
        expected.insert(expected.end(), c.more.begin(), c.more.end());
        for (const std::string& name : expected)
            EXPECT_NE(std::find(buttons.begin(), buttons.end(), name), buttons.end()) << name << " reachable";
        ASSERT_TRUE(h.Tap(c.back));
        h.RunSeconds(0.6);
        EXPECT_EQ(h.Screen(), MenuUI::Home);
        EXPECT_EQ(h.Popup(), MenuPopup::None);
    }
    ASSERT_TRUE(h.Tap("btnLeaderBoard"));
    EXPECT_EQ(h.Screen(), MenuUI::Records);
    ASSERT_TRUE(h.Tap("btnBack"));
    h.RunSeconds(0.6);
    EXPECT_EQ(h.Screen(), MenuUI::Home);
    EXPECT_FALSE(h.Tap("btnNoSuchThing"));
}

TEST_F(ScreenSwitchTest, AButtonClickPlaysClick) {
    h.host().audio().Clear();
    ASSERT_TRUE(h.Tap("btnSetting"));
    EXPECT_EQ(h.host().audio().Started(), std::vector<std::string>{"Click"});
}

TEST_F(ScreenSwitchTest, SwitchingToNoneHidesEveryScreenAndLeavesTheLayers) {
    UI::ins->ChangeUI(MenuUI::None);
    for (ControlUI* s : Screens()) EXPECT_FALSE(s->IsShown()) << s->gameObject().name;
    EXPECT_TRUE(UI::ins->backGround->IsShown());
    EXPECT_TRUE(UI::ins->all->IsShown());
    // Exactly one screen for any other value.
    for (MenuUI m : {MenuUI::Home, MenuUI::GamePlay, MenuUI::EndGame, MenuUI::Power, MenuUI::Shop, MenuUI::Chest,
                     MenuUI::Challenge, MenuUI::Records}) {
        UI::ins->ChangeUI(m);
        auto screens = Screens();
        EXPECT_EQ(std::count_if(screens.begin(), screens.end(), [](ControlUI* s) { return s->IsShown(); }), 1)
            << MenuUIName(m);
    }
}

TEST_F(ScreenSwitchTest, PopupsOfTheGameplaySwitchCloseSettingsAndGiftAndOpenNothing) {
    for (MenuPopup p : {MenuPopup::Revive, MenuPopup::NextChallenge, MenuPopup::UnlockKnife, MenuPopup::Exp}) {
        PopupUI::ins->ChangePopup(MenuPopup::Setting);
        ASSERT_TRUE(PopupUI::ins->settingPopup->IsShown());
        PopupUI::ins->ChangePopup(p);
        EXPECT_FALSE(PopupUI::ins->settingPopup->IsShown()) << MenuPopupName(p);
        EXPECT_FALSE(PopupUI::ins->gift->IsShown()) << MenuPopupName(p);
        EXPECT_EQ(h.Popup(), MenuPopup::None) << MenuPopupName(p);
    }
}

TEST_F(ScreenSwitchTest, NotEnoughNoticesOverlapEachLivingItsOwnTime) {
    engine::Pool& pool = *PoolNotEnough::pool;
    PopupUI::ins->SpawnNotEnough();
    h.RunSeconds(0.3);
    PopupUI::ins->SpawnNotEnough();
    EXPECT_EQ(pool.SpawnedCount(), 2u);
    h.RunSeconds(0.35);  // the first has lived 0.65 s
    EXPECT_EQ(pool.SpawnedCount(), 2u);
    h.RunSeconds(0.05);
    EXPECT_EQ(pool.SpawnedCount(), 1u);
    h.RunSeconds(0.3);
    EXPECT_EQ(pool.SpawnedCount(), 0u);
}

}  // namespace
