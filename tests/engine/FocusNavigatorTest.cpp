// Keyboard and gamepad focus over plain engine buttons: a small screen of five buttons,
// a popup over it, and the keys a desktop player uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "backend/headless/HeadlessHost.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "support/TempDir.h"

namespace {

using engine::Key;

// Drives the engine's focus navigator through a headless host and checks which button holds the
// focus, what was clicked and what is drawn. SetUp lays out five buttons. The tests then mostly
// send keys through After, which queues a key, runs one tick and returns the name of the focused
// button. Clicks collect in a shared list, since the buttons made by Add record their names there.
// Where a test changes the scene without a key, it ticks and calls Refresh before it reads the
// focus.
class FocusNavigatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = scene().CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        // Reading order: a, b on the top row (b slightly lower still counts as the row),
        // then c, d, then the wide e at the bottom.
        Add(canvas, "b", {120, 205});
        // b is made before a, and d before c, so an order taken from creation would fail the Tab
        // test.
        Add(canvas, "a", {-120, 200});
        Add(canvas, "d", {120, 0});
        Add(canvas, "c", {-120, 0});
        Add(canvas, "e", {0, -200}, {400, 100});
        host.Tick();
        nav().Refresh(host.engine());
    }

    // The click handler keeps its own copy of the name but points back at the fixture, whose list
    // it fills. The button is returned so that a caller can set defaultFocus or round on it.
    engine::Button* Add(engine::GameObject* parent, const std::string& name, engine::Vec2 pos,
                        engine::Vec2 size = {160, 100}) {
        auto* obj = scene().CreateObject(name, &parent->transform);
        auto* rt = obj->AddComponent<engine::RectTransform>();
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        auto* b = obj->AddComponent<engine::Button>();
        b->onClick = [this, name] { clicks.push_back(name); };
        return b;
    }

    // No focus gives an empty name, so a test fails on a comparison instead of reading through
    // null.
    std::string Focused() {
        const engine::ButtonSpot* f = nav().focused();
        return f ? f->button->gameObject().name : "";
    }
    std::string After(Key key) {
        host.KeyNext(key);
        host.Tick();
        return Focused();
    }

    engine::Scene& scene() { return host.engine().scene(); }
    engine::FocusNavigator& nav() { return host.engine().navigator(); }

    // Must stay above host: members are built in this order and host takes its path from here.
    // They are destroyed in reverse, so the directory outlives the host.
    testsupport::TempDir dir;
    backend::HeadlessHost host{dir.path(), 1};
    engine::GameObject* canvas = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(FocusNavigatorTest, TabStepsInReadingOrderAndWrapsBothWays) {
    EXPECT_EQ(Focused(), "a") << "no button asks for the focus: the first one has it";
    std::vector<std::string> order;
    // Five steps over five buttons end where they began, which covers the wrap from e to a.
    for (int i = 0; i < 5; ++i) order.push_back(After(Key::Tab));
    EXPECT_EQ(order, (std::vector<std::string>{"b", "c", "d", "e", "a"}));
    EXPECT_EQ(After(Key::BackTab), "e");
}

TEST_F(FocusNavigatorTest, ArrowsMoveToTheNearestButtonInTheirDirection) {
    struct Step {
        Key key;
        const char* lands;
    };
    // Down from e and Left from a have nowhere to go and keep the focus. Up from e is a tie: c and
    // d both lie 200 higher and 120 to the side, and c is expected.
    const Step path[] = {{Key::Right, "b"}, {Key::Down, "d"}, {Key::Left, "c"}, {Key::Down, "e"},
                         {Key::Down, "e"},  {Key::Up, "c"},   {Key::Up, "a"},   {Key::Left, "a"}};
    for (const Step& s : path) EXPECT_EQ(After(s.key), s.lands) << engine::KeyName(s.key);
}

TEST_F(FocusNavigatorTest, EnterSpaceAndPadAPressTheFocusedButton) {
    // Tab moves from a to b and Enter clicks it; the next Tab reaches c, which Space and PadA
    // click once each.
    After(Key::Tab);
    After(Key::Enter);
    After(Key::Tab);
    After(Key::Space);
    After(Key::PadA);
    EXPECT_EQ(clicks, (std::vector<std::string>{"b", "c", "c"}));
    EXPECT_FALSE(host.engine().input().PointerPressed()) << "a key that presses a button is not also a throw";
}

TEST_F(FocusNavigatorTest, APopupTakesTheFocusAndGivesItBack) {
    After(Key::Tab);  // b
    auto* popup = scene().CreateObject("Popup", &canvas->transform);
    auto* shade = popup->AddComponent<engine::RectTransform>();
    shade->sizeDelta = {720, 1280};
    popup->AddComponent<engine::UIImage>()->raycastTarget = true;
    // close lies above ok and so comes first in reading order; landing on ok shows that
    // defaultFocus decides. Were the screen's buttons still in play, Down from b would reach d.
    Add(popup, "close", {0, 300})->defaultFocus = false;
    Add(popup, "ok", {0, 0})->defaultFocus = true;
    EXPECT_EQ(After(Key::Down), "ok") << "the popup's main action, and nothing under the shade";
    EXPECT_EQ(After(Key::Tab), "close");
    EXPECT_EQ(After(Key::Tab), "ok");
    popup->SetActive(false);
    host.Tick();
    nav().Refresh(host.engine());
    EXPECT_EQ(Focused(), "b") << "back on the screen, on the button that had the focus there";
}

TEST_F(FocusNavigatorTest, AButtonThatGoesAwayHandsTheFocusToItsNearestNeighbour) {
    EXPECT_EQ(After(Key::BackTab), "e");
    // c and d are equally far from e, about 233 units, and c is expected. The screen's first
    // button would be a.
    scene().Find("e")->SetActive(false);  // spent, like an opened chest
    host.Tick();
    nav().Refresh(host.engine());
    EXPECT_EQ(Focused(), "c") << "the row above it, not the screen's first button";
}

TEST_F(FocusNavigatorTest, WithNoButtonThrowKeysPressTheScreenAndBackKeysGoBack) {
    canvas->SetActive(false);
    int backs = 0, pauses = 0;
    // Both callbacks refer to locals of this test, so they are valid only while its body runs.
    nav().onBack = [&] { ++backs; };
    nav().onPause = [&] { ++pauses; };
    for (Key key : {Key::Space, Key::Enter, Key::Up, Key::PadA}) {
        host.KeyNext(key);
        host.Tick();
        EXPECT_TRUE(host.engine().input().PointerPressed()) << engine::KeyName(key);
        EXPECT_LT(host.engine().input().PointerCanvas().y, -640) << "pressed off the canvas, on no widget";
    }
    After(Key::Escape);
    After(Key::PadB);
    After(Key::PadStart);
    EXPECT_EQ(backs, 2);
    EXPECT_EQ(pauses, 1);
}

TEST_F(FocusNavigatorTest, TheRingShowsOnlyAfterTheKeyboardWasUsedLast) {
    for (const char* name : {"ui_focus_corner", "ui_white"}) {
        host.engine().sprites().Add(engine::Sprite::FromImage(name, engine::Image(4, 4)));
    }
    // Collects a fresh draw list at each call and counts the corner sprites by name, so the 4 by 4
    // images registered above are enough.
    auto ringParts = [&] {
        engine::DrawList list;
        engine::CollectDrawList(host.engine(), list);
        int n = 0;
        for (auto& c : list.commands) n += c.sprite && c.sprite->name == "ui_focus_corner";
        return n;
    };
    EXPECT_FALSE(nav().ringVisible()) << "a mouse player never sees it";
    EXPECT_EQ(ringParts(), 0);
    After(Key::Tab);
    EXPECT_TRUE(nav().ringVisible());
    EXPECT_EQ(ringParts(), 3 * 4) << "a corner at each corner of the focused button, gold between two dark bands";
    // e, the lowest button, spans x from -200 to 200 and y from -250 to -150, so this point misses
    // it.
    host.PressNext({300, -600});  // the mouse, on nothing
    host.Tick();
    EXPECT_FALSE(nav().ringVisible());
    EXPECT_EQ(ringParts(), 0);
}

TEST_F(FocusNavigatorTest, ThePressHintMovesOffAButtonStackedUnderTheFocus) {
    for (const char* name : {"ui_focus_corner", "ui_white"}) {
        host.engine().sprites().Add(engine::Sprite::FromImage(name, engine::Image(4, 4)));
    }
    canvas->SetActive(false);
    auto* stack = scene().CreateObject("Stack");
    stack->AddComponent<engine::Canvas>();
    // The centres are 130 apart and the buttons 100 high, leaving gaps of 30. The middle one
    // covers y from 20 to 120, between 150 above it and -10 below.
    Add(stack, "top", {0, 200}, {400, 100});
    Add(stack, "middle", {0, 70}, {400, 100});
    Add(stack, "bottom", {0, -60}, {400, 100});
    host.Tick();
    nav().Refresh(host.engine());
    // Where the hint is drawn against the ring: +1 above it, -1 under it, 0 not drawn.
    auto hintSide = [&] {
        engine::DrawList list;
        engine::CollectDrawList(host.engine(), list);
        // The extremes start reversed so that the first corner found replaces both.
        float ringTop = -1e9f, ringBottom = 1e9f;
        const engine::DrawCommand* hint = nullptr;
        for (auto& c : list.commands) {
            if (c.sprite && c.sprite->name == "ui_focus_corner") {
                ringTop = std::max(ringTop, c.center.y);
                ringBottom = std::min(ringBottom, c.center.y);
            }
            // rfind with position 0 tests only whether the text starts with ENTER.
            if (c.kind == engine::DrawCommand::Kind::Text && c.text.rfind("ENTER", 0) == 0) hint = &c;
        }
        if (!hint) return 0;
        // 99 means the hint lies within the ring's height, a result that no check accepts.
        return hint->center.y > ringTop ? 1 : hint->center.y < ringBottom ? -1 : 99;
    };
    // The focus starts on the top button; the first Tab moves it on.
    EXPECT_EQ(After(Key::Tab), "middle");
    EXPECT_EQ(hintSide(), 0) << "buttons on both sides: no room for it";
    EXPECT_EQ(After(Key::Tab), "bottom");
    EXPECT_EQ(hintSide(), -1) << "free space under it";
    EXPECT_EQ(After(Key::Tab), "top");
    EXPECT_EQ(hintSide(), 1) << "the button under it keeps its face clear";
}

TEST_F(FocusNavigatorTest, OnlyARoundButtonGetsTheRoundRing) {
    for (const char* name : {"ui_focus_corner", "ui_focus_round", "ui_white"}) {
        host.engine().sprites().Add(engine::Sprite::FromImage(name, engine::Image(4, 4)));
    }
    canvas->SetActive(false);
    auto* row = scene().CreateObject("Row");
    row->AddComponent<engine::Canvas>();
    Add(row, "tile", {-150, 0}, {200, 200});  // a square chest tile with rounded corners
    // The disc is not quite square while the tile is exactly so; the round flag, not the
    // proportions, must choose the ring.
    Add(row, "disc", {150, 0}, {200, 210})->round = true;
    host.Tick();
    nav().Refresh(host.engine());
    // Returns the name of the first ring sprite in draw order, or an empty string if no ring is
    // drawn.
    auto ring = [&] {
        engine::DrawList list;
        engine::CollectDrawList(host.engine(), list);
        for (auto& c : list.commands)
            if (c.sprite && (c.sprite->name == "ui_focus_round" || c.sprite->name == "ui_focus_corner"))
                return c.sprite->name;
        return std::string();
    };
    EXPECT_EQ(After(Key::Right), "disc");
    EXPECT_EQ(ring(), "ui_focus_round");
    EXPECT_EQ(After(Key::Left), "tile");
    EXPECT_EQ(ring(), "ui_focus_corner") << "square is not round";
}

}  // namespace
