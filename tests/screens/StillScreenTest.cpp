// A screen or popup at rest draws nothing new: once its entrance is over, the picture it
// collects stays the same tick after tick, so the window presents no frame and a machine
// without a GPU stays idle. Every screen a player can wait on is walked.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Input.h"
#include "game/data/GameManager.h"
#include "game/play/ControlGame.h"
#include "game/screens/Revive.h"
#include "game/screens/UI.h"
#include "game/screens/UIGamePlay.h"
#include "game/target/ControlTarget.h"
#include "support/GameHarness.h"

namespace {

using testsupport::GameHarness;

// Longest entrance of any screen (slides, fades, the shop's wait for home to leave).
constexpr double kEntranceSeconds = 2.0;
constexpr int kWatchedTicks = 180;

// Lands one knife, fails the next with no rescue, and declines the revive.
void EndRun(GameHarness& h) {
    h.StartRun();
    h.manager().dataItem.at(0)->ownedRate = 0;
    h.manager().dataItem.at(1)->ownedRate = 0;
    h.game().target->baseSpeed = 0;
    h.game().target->ChangeStage(0);
    h.ThrowAndSettle();
    h.ThrowAndSettle();
    Revive* revive = UI::ins->gamePlay->uiRevive;
    ASSERT_TRUE(h.RunUntil([&] { return revive->IsShown(); }, 60));
    h.RunSeconds(3.1);  // the decline button shows after three seconds
    ASSERT_TRUE(h.Tap("btnNoThanks"));
    ASSERT_TRUE(h.RunUntil([&] { return UI::ins->current == MenuUI::EndGame; }, 30));
}

// The first tick (counted from the end of the entrance) whose picture differs from the
// one before it, or -1 when none does.
int FirstChangedTick(GameHarness& h) {
    engine::DrawList shown, next;
    engine::CollectDrawList(h.engine(), shown);
    for (int tick = 1; tick <= kWatchedTicks; ++tick) {
        h.Run(1);
        engine::CollectDrawList(h.engine(), next);
        if (!engine::SameDrawList(shown, next)) return tick;
        std::swap(shown, next);
    }
    return -1;
}

TEST(StillScreenTest, EveryScreenAtRestDrawsNoNewFrameAfterItsEntrance) {
    struct Case {
        const char* name;
        std::vector<std::string> taps;
        std::function<void(GameHarness&)> more = nullptr;
    };
    auto pageThrough = [](GameHarness& h) {
        for (int i = 0; i < 9; ++i) h.Key(engine::Key::PageDown);
    };
    const Case cases[] = {
        {"home", {}},
        {"shop", {"btnShop"}},
        {"shop, last page", {"btnShop"}, pageThrough},
        {"power-ups", {"btnPowerUp"}},
        {"challenges", {"btnChallenge"}},
        {"records", {"btnLeaderBoard"}},
        {"settings", {"btnSetting"}},
        {"controls", {"btnSetting", "btnControls"}},
        {"end of a run", {}, EndRun},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h;
        h.RunSeconds(0.6);  // the home screen has slid in
        for (const std::string& button : c.taps) {
            ASSERT_TRUE(h.Tap(button)) << button;
            h.RunSeconds(0.6);
        }
        if (c.more) c.more(h);
        if (::testing::Test::HasFatalFailure()) return;
        h.RunSeconds(kEntranceSeconds);
        EXPECT_EQ(FirstChangedTick(h), -1) << "a tick after the entrance changed the picture";
    }
}

}  // namespace
