// The settings popup: its switches and their stored keys, the music, the knife column's
// side, the social rewards, and its opening and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "backend/NativeFileStore.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/RectTransform.h"
#include "game/audio/SoundName.h"
#include "game/data/GameManager.h"
#include "game/data/Keys.h"
#include "game/screens/PopupUI.h"
#include "game/screens/SettingPopup.h"
#include "game/screens/UI.h"
#include "game/screens/UIGamePlay.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

using testsupport::GameHarness;

// Runs the popup in a game that can be restarted within one test. The directory outlives each
// game, so whatever a press stored is what the next Launch reads.
class SettingPopupTest : public ::testing::Test {
protected:
    // Must stay above the harness: members are destroyed in reverse order, so the game goes before
    // its directory does.
    testsupport::TempDir dir;
    std::unique_ptr<GameHarness> h;

    void SetUp() override { Launch(); }
    void Launch() {
        // Ends the old game before the new one is built. Assigning the new harness alone would
        // construct it while the old one was still alive on the same directory.
        h.reset();
        h = std::make_unique<GameHarness>(1, dir.path());
        h->Run(1);
    }
    SettingPopup& popup() { return *static_cast<SettingPopup*>(PopupUI::ins->settingPopup); }
    // Waits longer than the entrance, so the close button and the final scale are in place. A
    // failed assertion here leaves only this helper, not the calling test.
    void Open() {
        ASSERT_TRUE(h->Tap("btnSetting"));
        h->RunSeconds(0.5);
    }
    void Press(const std::string& button) { ASSERT_TRUE(h->Tap(button)) << button; }
    // The default of -1 keeps a key that was never written apart from a stored 0.
    int Pref(const std::string& key) { return h->host().prefs().GetInt(key, -1); }
    // 1 when the switch shows its on look, 0 for the off look, -1 for neither or both.
    static int Look(const SettingPopup::SwitchLooks& s) {
        bool on = s[0]->activeSelf(), off = s[1]->activeSelf();
        return on == off ? -1 : on ? 1 : 0;
    }
    engine::Vec2 KnifeColumn() { return UI::ins->gamePlay->groupKnife->anchoredPosition; }
};

TEST_F(SettingPopupTest, FirstOpenWritesTheThreeSwitchesAsOn) {
    // Checked before the popup opens, which proves that opening it is what writes the defaults.
    for (const std::string& key : {Keys::Sound, Keys::Vibration, Keys::LeftHand})
        EXPECT_FALSE(h->host().prefs().HasKey(key)) << key;
    Open();
    EXPECT_EQ(Pref(Keys::Sound), 1);
    EXPECT_EQ(Pref(Keys::Vibration), 1);
    EXPECT_EQ(Pref(Keys::LeftHand), 1);
    EXPECT_EQ(Look(popup().sound), 1);
    EXPECT_EQ(Look(popup().vibration), 1);
    EXPECT_EQ(Look(popup().leftHand), 1);
}

TEST_F(SettingPopupTest, StoredValuesShowTheirLookAndOnlyExactlyOneTogglesOff) {
    {
        // Writes the values straight to the directory, as an earlier session would have left them.
        // The block closes these preferences before the relaunch reads them.
        backend::NativeFileStore files;
        engine::Preferences prefs(files, dir.path());
        prefs.SetInt(Keys::Sound, 0);
        prefs.SetInt(Keys::Vibration, 5);
    }
    Launch();
    Open();
    EXPECT_EQ(Look(popup().sound), 0);
    EXPECT_EQ(Look(popup().vibration), 1) << "any non-zero value looks on";
    // ...but only a stored 1 counts as on when pressed, so 5 turns on (stays on).
    Press("btnVibration");
    EXPECT_EQ(Pref(Keys::Vibration), 1);
    EXPECT_EQ(Look(popup().vibration), 1);
    // The stored value is now exactly 1, so this press is the first that turns the switch off.
    Press("btnVibration");
    EXPECT_EQ(Pref(Keys::Vibration), 0);
    EXPECT_EQ(Look(popup().vibration), 0);
}

TEST_F(SettingPopupTest, SoundOffStopsTheMusicAndSoundOnStartsItAgain) {
    Open();
    auto& audio = h->host().audio();
    audio.Clear();
    Press("btnSound");
    EXPECT_EQ(Pref(Keys::Sound), 0);
    EXPECT_EQ(Look(popup().sound), 0);
    auto stopped = audio.Stopped();
    EXPECT_NE(std::find(stopped.begin(), stopped.end(), SoundName::Theme), stopped.end());
    audio.Clear();
    Press("btnSound");
    EXPECT_EQ(Pref(Keys::Sound), 1);
    // Comparing the whole list also proves that the theme starts once and that no click sound
    // starts with it.
    EXPECT_EQ(audio.Started(), std::vector<std::string>{SoundName::Theme});
}

TEST_F(SettingPopupTest, LeftHandMovesTheKnifeColumnAtOnceAndInTheNextRun) {
    Open();
    EXPECT_EQ(KnifeColumn().x, -310);
    Press("btnLeftHand");
    EXPECT_EQ(Pref(Keys::LeftHand), 0);
    // The column is mirrored about the centre, from -310 to 310, while its height stays at -380.
    EXPECT_EQ(KnifeColumn().x, 310);
    EXPECT_EQ(KnifeColumn().y, -380);

    // The new game never opens the popup, so the side can only come from the stored 0.
    Launch();
    Press("btnPlay");
    h->RunSeconds(0.5);
    ASSERT_EQ(UI::ins->current, MenuUI::GamePlay);
    EXPECT_EQ(KnifeColumn().x, 310);
}

TEST_F(SettingPopupTest, EachSocialButtonPaysTenApplesOnceEvenAcrossRestarts) {
    struct Social {
        const char* button;
        std::string key;
        int badge;
    };
    // The last number is the index of the button's apple badge in addApple.
    const Social socials[] = {{"btnMoreGame", Keys::MoreGame, 0},
                              {"btnLike", Keys::Like, 1},
                              {"btnJoinGroup", Keys::JoinGroup, 2},
                              {"btnRate", Keys::Rate, 3}};
    Open();
    for (const Social& s : socials) EXPECT_TRUE(popup().addApple[s.badge]->activeSelf()) << s.button;
    const int start = h->manager().countApple;
    for (const Social& s : socials) {
        Press(s.button);
        // The second press finds the key already stored and must pay nothing.
        Press(s.button);
        EXPECT_EQ(Pref(s.key), 1) << s.button;
        EXPECT_FALSE(popup().addApple[s.badge]->activeSelf()) << s.button;
    }
    // Four buttons at ten apples each; paying for the second presses too would give 80.
    EXPECT_EQ(h->manager().countApple, start + 40);
    // Every press still opens its page.
    EXPECT_EQ(h->host().ads().MoreGamesPages(), 2);
    EXPECT_EQ(h->host().ads().RatePages(), 2);
    // Like and join group open plain addresses, twice each, in press order: entries 0 and 1 are
    // the page, 2 and 3 the group. The assertion guards the indexing below.
    ASSERT_EQ(h->host().device().OpenedUrls().size(), 4u);
    EXPECT_EQ(h->host().device().OpenedUrls()[0], popup().pageUrl);
    EXPECT_EQ(h->host().device().OpenedUrls()[2], popup().groupUrl);

    Launch();
    Open();
    // The balance must have survived the restart, and then serves as the base for showing that a
    // third press pays nothing either.
    const int after = h->manager().countApple;
    EXPECT_EQ(after, start + 40);
    for (const Social& s : socials) {
        EXPECT_FALSE(popup().addApple[s.badge]->activeSelf()) << s.button;
        Press(s.button);
    }
    EXPECT_EQ(h->manager().countApple, after);
}

TEST_F(SettingPopupTest, TheCloseButtonAppearsOnlyOnceThePopupIsIn) {
    ASSERT_TRUE(h->Tap("btnSetting"));
    EXPECT_EQ(h->Popup(), MenuPopup::Setting);
    EXPECT_FALSE(popup().btnHide->activeSelf());
    h->RunSeconds(0.3);
    EXPECT_FALSE(h->Tap("btnHide")) << "no way to close it half-open";
    // 0.45 seconds after the tap the entrance is over: the button is there and the popup stands at
    // full size.
    h->RunSeconds(0.15);
    EXPECT_TRUE(popup().btnHide->activeSelf());
    EXPECT_FLOAT_EQ(popup().bg->transform().localScale.x, 1.0f);

    Press("btnHide");
    // The button goes at once, before the popup does, so it can't be pressed again during the
    // scale-out.
    EXPECT_FALSE(popup().btnHide->activeSelf());
    EXPECT_TRUE(popup().IsShown()) << "closes with the scale-out";
    h->RunSeconds(0.45);
    EXPECT_FALSE(popup().IsShown());
    EXPECT_EQ(h->Popup(), MenuPopup::None);
}

}  // namespace
