// A scripted drag reaches the game as a pager would want it: down at the start, held
// and moving along a straight line, up at the end.
#include <gtest/gtest.h>

#include <vector>

#include "backend/headless/HeadlessHost.h"
#include "support/TempDir.h"

namespace {

struct Sample {
    bool pressed, held, released, moved;
    engine::Vec2 at;
};

class Recorder : public engine::Component {
public:
    std::vector<Sample>* out = nullptr;
    void Update() override {
        const engine::Input& in = engine().input();
        out->push_back({in.PointerPressed(), in.PointerHeld(), in.PointerReleased(), in.frame().pointerMoved,
                        in.PointerCanvas()});
    }
};

TEST(PointerDrag, DownMovesUpOverTheGivenTicks) {
    testsupport::TempDir dir;
    backend::HeadlessHost host(dir.path(), 1);
    std::vector<Sample> samples;
    host.engine().scene().CreateObject("recorder")->AddComponent<Recorder>()->out = &samples;
    host.DragAt(2, {0, 0}, {-300, 0}, 3);
    host.RunTicks(6);
    ASSERT_EQ(samples.size(), 6u);
    EXPECT_FALSE(samples[0].held);
    EXPECT_TRUE(samples[1].pressed && samples[1].held && !samples[1].moved);
    EXPECT_TRUE(!samples[2].pressed && samples[2].held && samples[2].moved);
    EXPECT_FLOAT_EQ(samples[2].at.x, -100);
    EXPECT_FLOAT_EQ(samples[3].at.x, -200);
    EXPECT_TRUE(samples[4].released && !samples[4].held);
    EXPECT_FLOAT_EQ(samples[4].at.x, -300);
    EXPECT_FALSE(samples[5].held || samples[5].released);
}

}  // namespace
