// A desktop player without a mouse on the real scene: Tab and Enter reach every screen,
// Esc goes back one step at a time, and Esc during a run pauses it instead of ending it.
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Preferences.h"
#include "game/data/GameManager.h"
#include "game/data/Keys.h"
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

// Home from the pause card ends the run as any ending does: recorded once, nothing of it
// left behind the home screen, and no stage built there later.
TEST(KeyboardPlay, HomeFromThePauseCardEndsTheRunAndLeavesNothingRunning) {
    GameHarness h;
    h.StartRun();
    h.ThrowAndSettle();
    h.Key(Key::Escape);
    ASSERT_TRUE(h.Tap("btnHome"));
    EXPECT_FALSE(h.engine().paused());
    h.RunSeconds(5);
    EXPECT_EQ(h.Screen(), MenuUI::Home);
    EXPECT_NE(h.game().gameStatus, GameStatus::Play);
    EXPECT_FALSE(h.game().target->gameObject().activeSelf()) << "the target went back to its pool";
    EXPECT_EQ(h.StuckKnives(), 0);
    h.Key(Key::Escape);
    EXPECT_FALSE(h.engine().quitRequested());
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
