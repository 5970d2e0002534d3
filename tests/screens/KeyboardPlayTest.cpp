// A desktop player without a mouse on the real scene: Tab and Enter reach every screen,
// Esc goes back one step at a time, and Esc during a run pauses it instead of ending it.
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/data/GameManager.h"
#include "game/data/RecordBook.h"
#include "game/play/PoolKnife.h"
#include "game/data/MenuUI.h"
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

TEST(KeyboardPlay, TabAndEnterReachAScreenAndEscGoesBackThenQuits) {
    GameHarness h;
    h.RunSeconds(0.6);
    EXPECT_EQ(Focused(h), "btnPlay") << "the play button has the focus first";
    h.Key(Key::Tab);
    EXPECT_EQ(Focused(h), "btnChallenge");
    h.Key(Key::Down);  // the nearest below
    EXPECT_EQ(Focused(h), "btnSetting");
    h.Key(Key::Left);
    // A first start has no gift ready: its slot shows the closed look, which is no button.
    EXPECT_EQ(Focused(h), "btnPowerUp");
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
    EXPECT_TRUE(h.engine().quitRequested()) << "Esc on the home screen quits";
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

}  // namespace
