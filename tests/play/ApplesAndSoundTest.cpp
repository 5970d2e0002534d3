// Apples and coins on the rim, and the sounds a run makes, heard through the recording
// audio sink.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SkeletonAnimation.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundName.h"
#include "game/data/GameManager.h"
#include "game/data/Keys.h"
#include "game/play/ControlApple.h"
#include "game/play/ControlDola.h"
#include "game/play/ControlGame.h"
#include "game/play/ControlKnife.h"
#include "game/play/PoolApple.h"
#include "game/play/PoolDola.h"
#include "game/target/ControlTarget.h"
#include "support/GameHarness.h"

namespace {

using testsupport::GameHarness;

// Each test starts with a run already going, then shapes a stage by writing to the live row and
// item data and calling SpawnTarget. A target is stopped where a throw has to meet a known spot on
// the rim. Outcomes are read from the manager's counters, from the game's list of apples and its
// current coin, and from the log of the recording sink. That log keeps growing, so tests clear it
// just before the action they measure, except where the start of the music itself is wanted.
class ApplesAndSoundTest : public ::testing::Test {
protected:
    GameHarness h;
    void SetUp() override { h.StartRun(); }

    // A fresh target for row 0 whose only pickups sit at the bottom of the rim, where
    // the next throw arrives; the target stands still.
    void TargetWithAppleAtTheBottom() {
        auto& row = *h.manager().dataTarget.at(0);
        row.posKnifeInTarget.clear();
        // All four position lists hold only 270 degrees, so whichever of them is used, the apple
        // lands at the bottom.
        row.posApple1 = row.posApple2 = row.posApple3 = row.posApple4 = {270};
        // The rate is added to a base of 15 in 100, so -100 gives 15 - 100 = -85, a chance that
        // cannot come up.
        h.manager().dataItem.at(3)->ownedRate = -100;  // no coin
        PoolApple::pool->DespawnAll();
        h.game().SpawnTarget(0);
        // The order matters: ChangeStage resets the speed from baseSpeed, so the zero has to be in
        // place first.
        h.game().target->baseSpeed = 0;
        h.game().target->ChangeStage(0);
        // The pop-in takes 12 ticks, so after 15 the target has its full size and the rim is where
        // the throw expects it.
        h.Run(15);
    }
    std::vector<std::string> Started() { return h.host().audio().Started(); }
    static bool Has(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
};

TEST_F(ApplesAndSoundTest, AnAppleIsCutAndPaysTwoExactlyOnce) {
    TargetWithAppleAtTheBottom();
    ASSERT_EQ(h.game().listApple.size(), 1u);
    // Keep the pointer now, because the cut takes the apple out of listApple while the checks
    // below still need it.
    ControlApple* apple = h.game().listApple.front();
    int before = h.manager().countApple;
    h.host().audio().Clear();
    h.ThrowAndSettle();
    EXPECT_EQ(h.manager().countApple, before + 2);
    EXPECT_TRUE(h.game().listApple.empty());
    EXPECT_FALSE(apple->appleCollider->enabled()) << "no second payment";
    std::string cut = apple->appleAnimation->AnimationOn(1);
    EXPECT_TRUE(cut == "break1" || cut == "break2") << cut;
    auto sounds = Started();
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_TRUE(sounds[0] == "AppleHit1" || sounds[0] == "AppleHit2") << "the apple is cut on the way up";
    // LastHit is accepted as well, since this test does not fix how many knives the stage still
    // needs.
    EXPECT_TRUE(sounds[1] == "TargetHit1" || sounds[1] == "TargetHit2" || sounds[1] == "LastHit");

    h.ThrowAndSettle();  // the next knife passes the same spot: the apple is gone
    EXPECT_EQ(h.manager().countApple, before + 2);
    h.RunSeconds(0.7);
    EXPECT_FALSE(apple->gameObject().activeSelf()) << "back in its pool after the break";
}

TEST_F(ApplesAndSoundTest, AnAppleCutJustBeforeTheLastKnifeIsNotMovedByTheFlyOff) {
    TargetWithAppleAtTheBottom();
    // With one knife to go, the same throw cuts the apple and then wins the stage.
    h.game().countKnifeNextStage = 1;
    ControlApple* apple = h.game().listApple.front();
    h.ThrowAndSettle();
    EXPECT_EQ(h.game().gameStatus, GameStatus::Win);
    EXPECT_TRUE(h.game().listApple.empty());
    // The position is taken after the win, so the 0.3 s that follow cover the fly-off of the
    // target.
    engine::Vec3 at = apple->transform().position();
    h.RunSeconds(0.3);
    EXPECT_NEAR(apple->transform().position().y, at.y, 1e-4) << "only its own break animation plays";
}

TEST_F(ApplesAndSoundTest, TheFadeReachesZeroInThirtyTicks) {
    TargetWithAppleAtTheBottom();
    ControlApple* apple = h.game().listApple.front();
    // 0.5 s at 60 ticks a second is 30 fading steps. StartCoroutine runs the first at once, which
    // leaves 29 for the loop to count.
    apple->StartCoroutine(apple->DoColor(0.5f));
    int ticks = 0;
    // The cap of 100 ends the loop even if the alpha never reaches zero.
    while (apple->appleAnimation->color().a > 0 && ticks < 100) {
        h.Run(1);
        ++ticks;
    }
    EXPECT_EQ(ticks, 29) << "30 frames of fading, the first one when it starts";
}

TEST_F(ApplesAndSoundTest, ACoinIsCollectedOnceAndAFullChestPlacesNoMore) {
    auto& row = *h.manager().dataTarget.at(0);
    row.posKnifeInTarget.clear();
    row.posApple1 = row.posApple2 = row.posApple3 = {90};
    // 248 + 20 = 268 and 248 + 24 = 272, either side of 270, while the apples wait at the top, out
    // of the knife's way.
    row.posApple4 = {248};  // the coin sits 20-24 degrees further: at the bottom
    h.manager().dataItem.at(3)->ownedRate = 200;
    h.manager().countDola = 0;
    PoolDola::pool->DespawnAll();
    h.game().SpawnTarget(0);
    h.game().target->baseSpeed = 0;
    h.game().target->ChangeStage(0);
    h.Run(15);
    ASSERT_NE(h.game()._dola, nullptr);
    h.ThrowAndSettle();
    EXPECT_EQ(h.manager().countDola, 1);
    EXPECT_EQ(h.game()._dola, nullptr);
    EXPECT_TRUE(h.manager().imageDola.at(0)->activeSelf());

    // The rate is still 200, so a coin would be certain on each spawn; only the full chest of
    // three can keep the pool empty.
    h.manager().countDola = 3;
    for (int i = 0; i < 50; ++i) {
        PoolDola::pool->DespawnAll();
        h.game().SpawnTarget(0);
        EXPECT_EQ(PoolDola::pool->SpawnedCount(), 0u);
    }
}

TEST_F(ApplesAndSoundTest, RunSoundsInOrderLandingLastHitAndFailure) {
    h.game().target->baseSpeed = 0;
    h.game().target->ChangeStage(0);
    h.manager().dataItem.at(0)->ownedRate = 0;
    h.host().audio().Clear();
    // Two to go keeps the first landing an ordinary one; with one to go it would play LastHit
    // instead.
    h.game().countKnifeNextStage = 2;
    h.ThrowAndSettle();  // a landing with one more to go
    auto s = Started();
    ASSERT_FALSE(s.empty());
    EXPECT_TRUE(s.back() == "TargetHit1" || s.back() == "TargetHit2");
    h.ThrowAndSettle();  // the same spot: a clang
    // The log was not cleared in between, so only its last entry belongs to the second throw.
    s = Started();
    EXPECT_TRUE(s.back() == "KnifeHit1" || s.back() == "KnifeHit2") << s.back();

    h.game().RestartGame();
    h.Run(15);
    h.host().audio().Clear();
    h.game().countKnifeNextStage = 1;
    h.ThrowAndSettle();
    s = Started();
    EXPECT_TRUE(Has(s, "LastHit"));
    EXPECT_FALSE(Has(s, "TargetHit1") || Has(s, "TargetHit2"));
}

TEST_F(ApplesAndSoundTest, SoundSettingSilencesPlayButStopStillStops) {
    EXPECT_TRUE(Has(Started(), "Theme")) << "the music starts with the manager";
    h.host().prefs().SetInt(Keys::Sound, 0);
    h.host().audio().Clear();
    AudioManager::instance->Play(SoundName::Click);
    AudioManager::instance->Play("NoSuchSound");
    // Stop does not look at the setting, so music that is already playing can be ended after sound
    // is switched off.
    AudioManager::instance->Stop(SoundName::Theme);
    EXPECT_TRUE(Started().empty());
    EXPECT_EQ(h.host().audio().Stopped(), std::vector<std::string>{"Theme"});

    h.host().prefs().DeleteKey(Keys::Sound);  // missing means on
    engine::Log::ClearHistory();
    AudioManager::instance->Play("NoSuchSound");
    // Has compares whole entries, so the logged text must match this string character by
    // character.
    EXPECT_TRUE(Has(engine::Log::History(), "Sound: NoSuchSoundnot found"));
    AudioManager::instance->Play(SoundName::Click);
    EXPECT_EQ(Started(), std::vector<std::string>{"Click"});
}

TEST_F(ApplesAndSoundTest, TheFirstOfTwoSameNamedSoundsWins) {
    auto& sounds = AudioManager::instance->sounds;
    // This is a copy, so giving it another clip leaves the first entry as it was. The list itself
    // is the live one that Play searches.
    Sound twin = sounds.front();
    twin.clip = sounds.back().clip;  // a different clip under the same name
    sounds.push_back(twin);
    h.host().audio().Clear();
    AudioManager::instance->Play(twin.name);
    EXPECT_EQ(Started(), std::vector<std::string>{sounds.front().clip->name});
}

}  // namespace
