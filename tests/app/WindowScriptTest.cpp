// The command line's scripted input as the window plays it: keys, drags and taps land on
// their ticks beside whatever the player did, and the screens they open are the ones the
// headless runner opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "app/WindowScript.h"
#include "engine/UILayer.h"
#include "game/data/MenuUI.h"
#include "support/GameHarness.h"

namespace {

using testsupport::GameHarness;

GameOptions Parsed(const std::vector<std::string>& args) {
    GameOptions o;
    std::string error;
    EXPECT_TRUE(GameOptions::Parse(args, o, error)) << error;
    return o;
}

// The frame the window would hand the engine for its next tick, with the script added.
engine::InputFrame Next(GameHarness& h, WindowScript& script, engine::InputFrame frame = {}) {
    script.BeforeTick(h.engine(), frame);
    return frame;
}

TEST(WindowScriptTest, KeysAndDragsLandOnTheirTicksBesideThePlayersInput) {
    GameHarness h;
    WindowScript script(Parsed({"--key", "1:Tab", "--drag", "2:0,400:450,400:2"}));
    engine::InputFrame player;
    player.keysPressed.push_back(engine::Key::Space);
    engine::InputFrame first = Next(h, script, player);
    EXPECT_EQ(first.keysPressed, (std::vector<engine::Key>{engine::Key::Space, engine::Key::Tab}));
    h.Run(1);

    struct Expected {
        bool pressed, held, released;
        float x;
    };
    const Expected drag[] = {{true, true, false, -360}, {false, true, false, 0}, {false, false, true, 360}};
    for (const Expected& e : drag) {
        engine::InputFrame f = Next(h, script);
        EXPECT_EQ(f.pointerPressed, e.pressed);
        EXPECT_EQ(f.pointerHeld, e.held);
        EXPECT_EQ(f.pointerReleased, e.released);
        EXPECT_FLOAT_EQ(f.pointerCanvas.x, e.x);
        h.Run(1);
    }
    EXPECT_TRUE(Next(h, script).keysPressed.empty()) << "each scripted input happens once";
    EXPECT_TRUE(script.Empty());
}

TEST(WindowScriptTest, ATapPressesItsButtonAndWaitsATickBehindAnotherPress) {
    GameHarness h;
    h.RunSeconds(0.6);  // the home screen has slid in
    const std::uint64_t tick = h.engine().tickCount() + 1;
    WindowScript script(Parsed({"--tap", std::to_string(tick) + ":btnShop," + std::to_string(tick) + ":btnNothing"}));

    engine::InputFrame player;
    player.pointerPressed = true;
    player.pointerCanvas = {0, -600};
    engine::InputFrame taken = Next(h, script, player);
    EXPECT_FLOAT_EQ(taken.pointerCanvas.y, -600) << "the player's press stands";
    h.Run(1);

    std::vector<engine::ButtonSpot> spots = engine::TopLayerButtons(h.engine());
    const engine::ButtonSpot* shop = engine::FindButtonSpot(spots, "btnShop");
    ASSERT_NE(shop, nullptr);
    engine::InputFrame tap = Next(h, script);
    EXPECT_TRUE(tap.pointerPressed);
    EXPECT_FLOAT_EQ(tap.pointerCanvas.x, shop->center.x);
    EXPECT_FLOAT_EQ(tap.pointerCanvas.y, shop->center.y);
    h.host().PressAt(h.engine().tickCount() + 1, tap.pointerCanvas);
    h.Run(1);
    EXPECT_FALSE(Next(h, script).pointerPressed) << "a button that is not there is not pressed";
    EXPECT_TRUE(script.Empty()) << "and not tried again";
    h.RunSeconds(0.6);
    EXPECT_EQ(h.Screen(), MenuUI::Shop);
}

}  // namespace
