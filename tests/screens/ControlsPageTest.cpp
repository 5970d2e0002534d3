// The controls page as a player uses it: press an action's key chip, then the new key.
// The new key does the action, the old one no longer does, a key in use is refused with
// a message, and the choice outlives a restart.
#include <gtest/gtest.h>

#include "backend/NativeFileStore.h"
#include "engine/KeyBindings.h"
#include "engine/Preferences.h"
#include "engine/UIText.h"
#include "game/play/ControlGame.h"
#include "engine/Rigidbody2D.h"
#include "game/play/ControlKnife.h"
#include "game/screens/ControlsPage.h"
#include "game/screens/PopupUI.h"
#include "game/screens/SettingPopup.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

using engine::Action;
using engine::Key;
using engine::KeyBindings;
using testsupport::GameHarness;

void OpenControls(GameHarness& h) {
    h.Run(1);
    ASSERT_TRUE(h.Tap("btnSetting"));
    h.RunSeconds(0.5);
    ASSERT_TRUE(h.Tap("btnControls"));
    h.Run(1);
}

std::string Message() { return PopupUI::ins->settingPopup->controlsPage->message->text; }

bool Thrown(GameHarness& h) { return h.game().knifeSpawn->r2D->velocity.y > 0; }

TEST(ControlsPage, AReboundThrowKeyThrowsTheOldOneNoLongerAndItIsKeptOverARestart) {
    testsupport::TempDir dir;
    {
        GameHarness h(1, dir.path());
        OpenControls(h);
        ASSERT_TRUE(h.Tap("btnBindThrow"));
        h.Key(Key::K);
        EXPECT_EQ(Message(), "THROW IS NOW K");
        h.host().FlushSaves();
    }
    GameHarness h(1, dir.path());
    h.StartRun();
    EXPECT_EQ(h.engine().bindings().For(Action::Throw).key, Key::K) << "read back from the preferences";
    h.Key(Key::Space);
    h.Run(2);
    EXPECT_FALSE(Thrown(h)) << "the old key does nothing now";
    h.Key(Key::K);
    EXPECT_TRUE(Thrown(h));
}

TEST(ControlsPage, AKeyInUseOrAMenuKeyIsRefusedAndResetBringsTheDefaultsBack) {
    GameHarness h;
    OpenControls(h);
    const struct {
        const char* button;
        Key key;
        const char* message;
    } cases[] = {{"btnBindThrow", Key::M, "M IS ALREADY USED FOR MUTE"},
                 {"btnBindPause", Key::PadB, "PAD B IS ALREADY USED FOR BACK"},
                 {"btnBindMute", Key::Enter, "ENTER IS KEPT FOR THE MENUS"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(h.Tap(c.button));
        h.Key(c.key);
        EXPECT_EQ(Message(), c.message);
    }
    const KeyBindings defaults;
    for (int a = 0; a < engine::kActionCount; ++a) {
        EXPECT_EQ(h.engine().bindings().For(Action(a)).key, defaults.For(Action(a)).key);
        EXPECT_EQ(h.engine().bindings().For(Action(a)).pad, defaults.For(Action(a)).pad);
    }
    EXPECT_EQ(h.Popup(), MenuPopup::Setting) << "Enter went to the choice, not to a button";

    ASSERT_TRUE(h.Tap("btnBindPause"));
    h.Key(Key::PadY);
    EXPECT_EQ(h.engine().bindings().For(Action::Pause).pad, Key::PadY) << "a pad button takes the pad slot";
    EXPECT_EQ(h.engine().bindings().For(Action::Pause).key, Key::P);
    ASSERT_TRUE(h.Tap("btnResetControls"));
    EXPECT_EQ(h.engine().bindings().For(Action::Pause).pad, Key::PadStart);
    EXPECT_EQ(h.host().prefs().GetString(KeyBindings::PrefKey(Action::Pause, true)), "PadStart");
}

TEST(KeyBindings, SwappedKeysLoadAsSavedAndBadStoredValuesKeepTheDefaults) {
    testsupport::TempDir dir;
    backend::NativeFileStore files;
    engine::Preferences prefs(files, dir.path());
    KeyBindings b;
    ASSERT_EQ(b.Bind(Action::Back, Key::Q), KeyBindings::Result::Bound);
    ASSERT_EQ(b.Bind(Action::Throw, Key::Escape), KeyBindings::Result::Bound);
    ASSERT_EQ(b.Bind(Action::Back, Key::Space), KeyBindings::Result::Bound);
    b.Save(prefs);
    KeyBindings loaded;
    loaded.Load(prefs);
    EXPECT_EQ(loaded.For(Action::Throw).key, Key::Escape);
    EXPECT_EQ(loaded.For(Action::Back).key, Key::Space);
    EXPECT_EQ(loaded.Translate(Key::Escape), Key::Space) << "the game reads its throw key";
    EXPECT_EQ(loaded.Translate(Key::Space), Key::Escape);
    EXPECT_EQ(loaded.Translate(Key::Enter), Key::Enter) << "menu keys pass as they are";

    prefs.SetString(KeyBindings::PrefKey(Action::Mute, false), "Wibble");
    prefs.SetString(KeyBindings::PrefKey(Action::Pause, false), "Escape");  // Throw has it
    prefs.SetString(KeyBindings::PrefKey(Action::Fullscreen, false), "PadA");  // a pad button in a key slot
    loaded.Load(prefs);
    EXPECT_EQ(loaded.For(Action::Mute).key, Key::M);
    EXPECT_EQ(loaded.For(Action::Pause).key, Key::P);
    EXPECT_EQ(loaded.For(Action::Fullscreen).key, Key::F11);
    EXPECT_EQ(loaded.For(Action::Throw).key, Key::Escape);
}

}  // namespace
