// The controls page as a player uses it: press an action's key chip, then a key. The key
// joins the action's own (a second choice replaces the first), a key in use is refused
// with a message, and the choice outlives a restart.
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

// Returns void because ASSERT_TRUE needs that. A failed tap leaves only this function, and the
// calling test goes on to its next line. The half second gives the settings popup time to open
// before its button is tapped.
void OpenControls(GameHarness& h) {
    h.Run(1);
    ASSERT_TRUE(h.Tap("btnSetting"));
    h.RunSeconds(0.5);
    ASSERT_TRUE(h.Tap("btnControls"));
    h.Run(1);
}

std::string Message() { return PopupUI::ins->settingPopup->controlsPage->message->text; }

// Reads the current knife's upward speed, so it has to be asked soon after the key, while that
// knife is still in flight.
bool Thrown(GameHarness& h) { return h.game().knifeSpawn->r2D->velocity.y > 0; }

TEST(ControlsPage, AnAddedThrowKeyThrowsBesideItsOwnReplacesTheLastAddedAndIsKept) {
    testsupport::TempDir dir;
    {
        // The inner block ends the first game before the second one starts on the same directory,
        // so the second can know about K only from what was saved.
        GameHarness h(1, dir.path());
        OpenControls(h);
        ASSERT_TRUE(h.Tap("btnBindThrow"));
        h.Key(Key::J);
        EXPECT_EQ(Message(), "J ADDED FOR THROW");
        ASSERT_TRUE(h.Tap("btnBindThrow"));
        // J sits in the action's one extra slot, so K takes its place there. Space is in the slot
        // of the action's own key and stays, which is why the row reads SPACE / K.
        h.Key(Key::K);
        EXPECT_EQ(Message(), "K REPLACES J FOR THROW");
        EXPECT_EQ(PopupUI::ins->settingPopup->controlsPage->rows[0].keys->text, "SPACE / K  ·  PAD A");
        h.host().FlushSaves();
    }
    GameHarness h(1, dir.path());
    h.StartRun();
    EXPECT_EQ(h.engine().bindings().For(Action::Throw).extra, Key::K) << "read back from the preferences";
    // J is tried before K, while the knife is still at rest. After a throw, an upward speed would
    // no longer tell which key caused it.
    h.Key(Key::J);
    h.Run(2);
    EXPECT_FALSE(Thrown(h)) << "the replaced key does nothing now";
    h.Key(Key::K);
    EXPECT_TRUE(Thrown(h));
    // Half a second or so for K's knife to finish, so that the speed read after Space comes from a
    // new throw.
    h.Run(30);
    h.Key(Key::Space);
    EXPECT_TRUE(Thrown(h)) << "the action's own key still throws";
}

TEST(ControlsPage, AKeyInUseOrAMenuKeyIsRefusedAndResetBringsTheDefaultsBack) {
    GameHarness h;
    OpenControls(h);
    // One case for each way to be refused: a key held by another action, a pad button held by
    // another action, and a key the menus keep for themselves.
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
    // A freshly made KeyBindings holds the defaults. Comparing every action shows that a refusal
    // changed neither the action being bound nor the one that holds the key.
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
    // The second argument of PrefKey picks the slot: true for the pad, false for the key. Reset
    // leaves the default's name in the preferences as well as in memory.
    EXPECT_EQ(h.host().prefs().GetString(KeyBindings::PrefKey(Action::Pause, true)), "PadStart");
}

TEST(KeyBindings, SwappedKeysLoadAsSavedAndBadStoredValuesKeepTheDefaults) {
    testsupport::TempDir dir;
    backend::NativeFileStore files;
    engine::Preferences prefs(files, dir.path());
    // Keys swapped in an older save (each action's own key) load as saved, beside the
    // keys added since.
    prefs.SetString(KeyBindings::PrefKey(Action::Throw, false), "Escape");
    // Each of the two values is the other action's default, so loading has to judge them as a
    // pair. Checked one by one against the defaults, both would look taken.
    prefs.SetString(KeyBindings::PrefKey(Action::Back, false), "Space");
    KeyBindings loaded;
    loaded.Load(prefs);
    EXPECT_EQ(loaded.For(Action::Throw).key, Key::Escape);
    EXPECT_EQ(loaded.For(Action::Back).key, Key::Space);
    // Translate turns a pressed key into the default key of the action that holds it: Escape is
    // held by Throw, whose default is Space, so Space comes out.
    EXPECT_EQ(loaded.Translate(Key::Escape), Key::Space) << "the game reads its throw key";
    EXPECT_EQ(loaded.Translate(Key::Space), Key::Escape);
    EXPECT_EQ(loaded.Translate(Key::Enter), Key::Enter) << "menu keys pass as they are";
    ASSERT_EQ(loaded.Bind(Action::Throw, Key::Q), KeyBindings::Result::Added);
    ASSERT_EQ(loaded.Bind(Action::Back, Key::Q), KeyBindings::Result::InUse) << "an added key is held too";
    loaded.Save(prefs);
    KeyBindings again;
    again.Load(prefs);
    EXPECT_EQ(again.For(Action::Throw).extra, Key::Q);
    EXPECT_EQ(again.Translate(Key::Q), Key::Space);

    // Three values that cannot be used: an unknown name, a key already held and a button of the
    // wrong kind. The preferences still hold Escape for Throw from above, so Throw keeps it while
    // Pause falls back to P.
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
