// A desktop player without a mouse on the real scene: Tab and Enter reach every screen,
// Esc goes back one step at a time, and Esc during a run pauses it instead of ending it.
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Preferences.h"
#include "game/data/GameManager.h"
#include "game/data/Keys.h"
#include "game/data/RecordBook.h"
#include "game/play/PoolKnife.h"
#include "game/data/MenuUI.h"
#include "game/screens/PopupUI.h"
#include "game/screens/SettingPopup.h"
#include "game/screens/Toast.h"
#include "engine/Rigidbody2D.h"
#include "game/play/ControlGame.h"
#include "game/play/ControlKnife.h"
#include "game/target/ControlTarget.h"
#include "support/GameHarness.h"

namespace {

using engine::Key;
using testsupport::GameHarness;

std::string Focused(GameHarness& h) {
    h.engine().navigator().Refresh(h.engine());
    const engine::ButtonSpot* f = h.engine().navigator().focused();
    return f ? f->button->gameObject().name : "";
}

TEST(KeyboardPlay, TabAndEnterReachAScreenAndEscGoesBackThenAsksToQuit) {
    GameHarness h;
    h.RunSeconds(0.6);
    EXPECT_EQ(Focused(h), "btnPlay") << "the play button has the focus first";
    h.Key(Key::Tab);
    EXPECT_EQ(Focused(h), "btnChallenge");
    h.Key(Key::Down);  // the nearest below
    EXPECT_EQ(Focused(h), "btnSetting");
    h.Key(Key::Left);
    // A first start has no gift ready: its slot shows the closed look, which says how one comes.
    EXPECT_EQ(Focused(h), "giftClosed");
    h.Key(Key::Right);
    h.Key(Key::Enter);
    EXPECT_EQ(h.Popup(), MenuPopup::Setting);
    h.Key(Key::Escape);
    EXPECT_EQ(h.Popup(), MenuPopup::Setting) << "not while the popup is still opening";
    h.RunSeconds(0.4);
    h.Key(Key::Escape);
    h.RunSeconds(0.45);  // it scales out
    EXPECT_EQ(h.Popup(), MenuPopup::None) << "Esc closes the top popup";
    EXPECT_EQ(h.Screen(), MenuUI::Home);

    EXPECT_EQ(Focused(h), "btnSetting") << "the focus is back on the button that opened the popup";
    h.Key(Key::Up);
    EXPECT_EQ(Focused(h), "btnChallenge");
    h.Key(Key::Enter);
    EXPECT_EQ(h.Screen(), MenuUI::Challenge);
    h.Key(Key::Escape);
    EXPECT_EQ(h.Screen(), MenuUI::Home) << "Esc leaves a screen for home";
    EXPECT_EQ(Focused(h), "btnChallenge") << "and the player goes on from the button they left by";
    EXPECT_FALSE(h.engine().quitRequested());
    h.Key(Key::Escape);
    EXPECT_FALSE(h.engine().quitRequested()) << "Esc on the home screen only asks";
    EXPECT_EQ(h.Buttons(), (std::vector<std::string>{"btnYes", "btnNo"}));
    h.Key(Key::Escape);
    EXPECT_EQ(Focused(h), "btnChallenge") << "Esc on the question is No: home again, where the player was";
    h.Key(Key::Escape);
    h.Key(Key::Enter);  // the question's focus is on Yes
    EXPECT_TRUE(h.engine().quitRequested());
}

TEST(KeyboardPlay, EscDuringARunPausesItUnderTheCardAndNeverEndsIt) {
    GameHarness h;
    h.StartRun();
    h.Key(Key::Space);  // throws
    h.Run(20);
    EXPECT_EQ(h.manager().scoreKnife, 1) << "Space throws in a run";
    float angle = h.game().target->transform().EulerZ();
    h.Key(Key::Escape);
    EXPECT_TRUE(h.engine().paused());
    EXPECT_EQ(h.Buttons(), (std::vector<std::string>{"btnResume", "btnHome", "btnQuit"}));
    h.Key(Key::Space);  // the card's focus starts on resume
    EXPECT_FALSE(h.engine().paused());
    h.Key(Key::Escape);
    EXPECT_TRUE(h.engine().paused());
    float pausedAngle = h.game().target->transform().EulerZ();
    h.Run(30);
    EXPECT_EQ(h.game().target->transform().EulerZ(), pausedAngle) << "the target stands still";
    EXPECT_NE(pausedAngle, angle);
    h.Key(Key::Escape);
    EXPECT_FALSE(h.engine().paused()) << "Esc on the pause card resumes";
    EXPECT_EQ(h.Screen(), MenuUI::GamePlay);
    EXPECT_EQ(h.game().gameStatus, GameStatus::Play);
    h.Key(Key::PadStart);
    EXPECT_TRUE(h.engine().paused()) << "the gamepad's Start pauses too";
    ASSERT_TRUE(h.Tap("btnResume"));
    EXPECT_FALSE(h.engine().paused());
    EXPECT_EQ(h.game().knifeSpawn->r2D->velocity, engine::Vec2{}) << "the click on resume throws nothing";
    h.Key(Key::Escape);
    EXPECT_TRUE(h.Tap("btnQuit"));
    EXPECT_FALSE(h.engine().quitRequested()) << "quitting asks first";
    h.Key(Key::P);
    EXPECT_TRUE(h.engine().paused()) << "the question is answered before anything else";
    ASSERT_TRUE(h.Tap("btnNo"));
    EXPECT_EQ(h.Buttons(), (std::vector<std::string>{"btnResume", "btnHome", "btnQuit"})) << "back on the card";
    EXPECT_TRUE(h.Tap("btnQuit"));
    EXPECT_TRUE(h.Tap("btnYes"));
    EXPECT_TRUE(h.engine().quitRequested());
}

// The pause card's Home ends the run as any run's end does (recorded, the field cleared),
// on every platform; where the app cannot quit (a web page) the card has no quit and back
// on the home screen leaves the player there.
TEST(KeyboardPlay, PauseCardHomeEndsTheRunAndAPageNeverQuits) {
    for (bool canQuit : {true, false}) {
        SCOPED_TRACE(canQuit ? "an app" : "a page");
        GameHarness h(1, "", "", std::nullopt, canQuit);
        h.StartRun();
        h.ThrowAndSettle();
        const int played = RecordBook::ins->data().runsPlayed;
        h.Key(Key::Escape);
        std::vector<std::string> card{"btnResume", "btnHome"};
        if (canQuit) card.push_back("btnQuit");
        EXPECT_EQ(h.Buttons(), card);
        ASSERT_TRUE(h.Tap("btnHome"));
        h.RunSeconds(1);
        EXPECT_FALSE(h.engine().paused());
        EXPECT_EQ(h.Screen(), MenuUI::Home);
        EXPECT_EQ(h.game().gameStatus, GameStatus::None);
        EXPECT_FALSE(RecordBook::ins->runOpen());
        EXPECT_EQ(RecordBook::ins->data().runsPlayed, played + 1) << "the run left is recorded";
        h.Key(Key::Escape);
        h.Run(5);
        EXPECT_FALSE(h.engine().quitRequested()) << "Esc on home only asks, where it asks at all";
        if (canQuit) h.Key(Key::Enter);  // Yes
        EXPECT_EQ(h.engine().quitRequested(), canQuit);
        if (canQuit) continue;
        EXPECT_EQ(h.Screen(), MenuUI::Home) << "back on a page's home screen stays there";
        h.Key(Key::PadB);
        EXPECT_FALSE(h.engine().quitRequested());
        // And a run started afresh plays from its first stage.
        h.StartRun();
        EXPECT_EQ(h.game().gameStatus, GameStatus::Play);
        EXPECT_EQ(h.game().stage, 0);
    }
}

// Leaving the window (or the tab) in a run comes back to the pause card, never straight
// into play; the window's own close still quits at once.
TEST(KeyboardPlay, LosingTheWindowInARunComesBackPausedAndClosingStillQuits) {
    GameHarness h;
    h.StartRun();
    h.host().PauseAt(h.host().nextTick());
    h.Run(1);
    h.host().ResumeAt(h.host().nextTick() + 30);
    h.Run(31);
    EXPECT_TRUE(h.engine().paused());
    EXPECT_EQ(h.Buttons(), (std::vector<std::string>{"btnResume", "btnHome", "btnQuit"}));
    h.host().QuitAt(h.host().nextTick());
    h.Run(1);
    EXPECT_TRUE(h.engine().quitRequested()) << "no question for the window's close button";
}

}  // namespace

namespace {

// M is the settings' sound switch on a key: kept, followed by the switch, and said.
TEST(KeyboardPlay, MTurnsTheStoredSoundOffAndOnAndSaysSo) {
    GameHarness h;
    h.RunSeconds(0.6);
    SettingPopup& settings = *PopupUI::ins->settingPopup;
    const struct {
        int stored;
        const char* said;
    } steps[] = {{0, "SOUND OFF"}, {1, "SOUND ON"}};
    for (const auto& step : steps) {
        h.Key(Key::M);
        EXPECT_EQ(h.host().prefs().GetInt(Keys::Sound, 1), step.stored);
        EXPECT_EQ(settings.sound[0]->activeSelf(), step.stored == 1) << "the switch follows";
        EXPECT_EQ(Toast::ins->Showing(), step.said);
    }
    h.RunSeconds(Toast::kShowSeconds + 0.1);
    EXPECT_EQ(Toast::ins->Showing(), "") << "and goes";
    h.StartRun();
    h.Key(Key::Escape);
    h.Key(Key::M);
    EXPECT_EQ(h.host().prefs().GetInt(Keys::Sound, 1), 0) << "on the pause card too";
}

}  // namespace
