// Real time into fixed ticks, and telling a present that waits for the display from
// one that does not.
#ifdef WHIRLWOOD_HAS_SDL
#include <gtest/gtest.h>

#include <vector>

#include "backend/sdl/SdlTickPacer.h"
#include "backend/sdl/SdlVsyncWatch.h"

namespace {

using backend::SdlTickPacer;

// Returns the tick count of each frame in order. Time left over stays in the pacer, so the caller
// can go on with the same one.
std::vector<int> Feed(SdlTickPacer& pacer, const std::vector<double>& frameSeconds) {
    std::vector<int> ticks;
    for (double s : frameSeconds) ticks.push_back(pacer.Advance(s));
    return ticks;
}

int Sum(const std::vector<int>& v) {
    int s = 0;
    for (int t : v) s += t;
    return s;
}

TEST(SdlTickPacerTest, SixtyTicksASecondWhateverTheDisplayRate) {
    struct Case {
        double hz;
        int frames;
    };
    // Each frame count is ten times the rate, so every case covers ten seconds, or 600 ticks. One
    // tick either way allows for time still owed at the end.
    for (Case c : {Case{60, 600}, Case{144, 1440}, Case{120, 1200}, Case{30, 300}, Case{75, 750}}) {
        SdlTickPacer pacer;
        std::vector<int> ticks = Feed(pacer, std::vector<double>(size_t(c.frames), 1.0 / c.hz));
        EXPECT_NEAR(Sum(ticks), 600, 1) << c.hz << " Hz for ten seconds";
    }
}

TEST(SdlTickPacerTest, JitterAroundSixtyHertzGivesOneTickEveryFrame) {
    SdlTickPacer pacer;
    std::vector<double> frames;
    // The first frame, 0.0165 s, is shorter than a tick of 1/60 s, so plainly adding up time would
    // give it no tick. The pacer has to absorb such small differences.
    for (int i = 0; i < 300; ++i) frames.push_back(i % 2 ? 0.0168 : 0.0165);
    for (int t : Feed(pacer, frames)) ASSERT_EQ(t, 1);
}

TEST(SdlTickPacerTest, AStallRunsAtMostFourTicksAndForgetsTheRest) {
    SdlTickPacer pacer;
    // Two seconds are worth 120 ticks. What the cap cuts off must be dropped, or the following
    // frames would run extra ticks to catch up.
    EXPECT_EQ(pacer.Advance(2.0), SdlTickPacer::kMaxTicksPerFrame);
    EXPECT_LT(pacer.owedSeconds(), SdlTickPacer::kTickSeconds);
    EXPECT_EQ(pacer.Advance(1.0 / 60.0), 1) << "back to one tick a frame, no burst";
    EXPECT_EQ(pacer.Advance(-1.0), 0) << "a clock going backwards owes nothing";
}

TEST(SdlTickPacerTest, AWokenStillPictureTicksAtOnceOnTimeBorrowedFromTheNextTick) {
    const double tick = SdlTickPacer::kTickSeconds;
    SdlTickPacer pacer;
    ASSERT_EQ(pacer.Advance(tick), 1);
    // Counted in ticks, the balance is 0.3 - 1 = -0.7 after this press, -0.5 after the next, 0 at
    // the deadline, and 1 a full tick later.
    EXPECT_EQ(pacer.AdvanceEarly(tick * 0.3), 1) << "a press a third of a tick in runs its tick now";
    EXPECT_EQ(pacer.AdvanceEarly(tick * 0.2), 0) << "a second press before the debt is paid waits";
    EXPECT_EQ(pacer.Advance(tick * 0.5), 0) << "the deadline the borrowed tick came from";
    EXPECT_EQ(pacer.Advance(tick), 1) << "the schedule goes on a tick later";
    // Pressed on every frame of a still picture for ten seconds: never more ticks than time.
    SdlTickPacer pressed;
    int ticks = 0;
    // 1200 half-tick frames make 600 ticks of time.
    for (int i = 0; i < 1200; ++i) ticks += pressed.AdvanceEarly(tick * 0.5);
    EXPECT_LE(ticks, 601);
    EXPECT_GE(ticks, 599);
}

TEST(SdlTickPacerTest, ResetForgetsTimeSpentInTheBackground) {
    SdlTickPacer pacer;
    pacer.Advance(0.01);
    pacer.Reset();
    // Without the reset the two calls would add up to 0.02 s, more than one tick.
    EXPECT_EQ(pacer.Advance(0.01), 0);
}

TEST(SdlVsyncWatchTest, ManyFastFramesInARowMeanVsyncIsIgnored) {
    const double period = 1.0 / 60.0;
    backend::SdlVsyncWatch watch(true);
    // Stops one frame short of a decision. The same run follows the frame that waited, so a count
    // that was not reset would already have decided.
    for (int i = 0; i < backend::SdlVsyncWatch::kFastFramesToDecide - 1; ++i) watch.OnFrame(0.001, period);
    watch.OnFrame(period, period);  // one frame that waited resets the count
    for (int i = 0; i < backend::SdlVsyncWatch::kFastFramesToDecide - 1; ++i) watch.OnFrame(0.001, period);
    EXPECT_FALSE(watch.VsyncIgnored());
    watch.OnFrame(0.001, period);
    EXPECT_TRUE(watch.VsyncIgnored());

    backend::SdlVsyncWatch noVsync(false);
    EXPECT_TRUE(noVsync.VsyncIgnored()) << "a renderer without vsync always paces itself";
}

}  // namespace
#endif
