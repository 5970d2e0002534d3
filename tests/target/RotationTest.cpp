// How the target turns in each of the 29 stages, watched from outside: a bare play field
// in Play, the target bound to a stage id, the turn of every tick recorded and cut into
// phases (direction, speed as a multiple of baseSpeed, length), and compared with what
// the stage is meant to look like.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Log.h"
#include "game/play/ControlGame.h"
#include "game/target/ControlTarget.h"
#include "support/TargetMotion.h"

namespace {

using testsupport::MotionPhase;
using testsupport::TargetMotion;

constexpr float kSlow = 0.1f;  // speedSlow of these tests: 25 ticks from 2.5 to rest
constexpr double kTick = 1.0 / 60.0;
// A phase starts and ends on whole ticks, and a timer that adds up 1/60 s in single
// precision can fall a hair short of its mark and need one tick more; so a phase may
// differ from its nominal length by two ticks, and by one more for each further nominal
// phase it runs straight on into (a turn followed by a jerk the same way, say).
constexpr int kSlackTicks = 2;

constexpr int kCcw = 1, kCw = -1, kRest = 0;

// One expected phase.
struct Want {
    int sign = kRest;
    float from = 0, to = 0;        // speed factors at the first and last tick
    double minSeconds = 0, maxSeconds = 0;
    bool ramp = false;
    bool forever = false;          // lasts to the end of the recording
    int joined = 1;                // nominal phases run together into this one
    float factorSlack = 0.01f;
};

Want Turn(int sign, float factor, double seconds, int joined = 1) {
    return {sign, factor, factor, seconds, seconds, false, false, joined};
}
Want TurnBetween(int sign, float factor, double minSeconds, double maxSeconds) {
    return {sign, factor, factor, minSeconds, maxSeconds, false, false, 1};
}
Want Forever(int sign, float factor) { return {sign, factor, factor, 0, 0, false, true, 1}; }
Want Rest(double seconds) { return {kRest, 0, 0, seconds, seconds, false, false, 1}; }
// Slowing by speedSlow every tick from factor x baseSpeed down to rest.
Want Slow(int sign, float factor) {
    double seconds = factor * TargetMotion::kBaseSpeed / kSlow * kTick;
    return {sign, factor, 0, seconds, seconds, true, false, 1, 1.5f * kSlow / TargetMotion::kBaseSpeed};
}
Want Ease(float from, float to, double seconds) { return {kCcw, from, to, seconds, seconds, true, false, 1, 0.25f}; }

std::vector<Want> Repeat(int times, const std::vector<Want>& cycle) {
    std::vector<Want> all;
    for (int i = 0; i < times; ++i) all.insert(all.end(), cycle.begin(), cycle.end());
    return all;
}
std::vector<Want> Then(std::vector<Want> a, const std::vector<Want>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

double RecordingSeconds(const std::vector<Want>& wants) {
    double total = 1.0;
    for (const Want& w : wants) total += w.forever ? 10.0 : w.maxSeconds;
    return total;
}

// Compares recorded phases with the expected list; returns an empty string on a match.
std::string Mismatch(const std::vector<MotionPhase>& got, const std::vector<Want>& wants) {
    for (size_t k = 0; k < wants.size(); ++k) {
        const Want& w = wants[k];
        std::string at = "phase " + std::to_string(k) + ": ";
        if (k >= got.size()) return at + "missing";
        const MotionPhase& p = got[k];
        const bool last = k + 1 == got.size();
        if (w.forever) {
            if (!last) return at + "should last to the end";
        } else {
            if (last) return at + "did not end within the recording";
            const int slack = kSlackTicks + (w.joined - 1);
            if (p.ticks < std::lround(w.minSeconds * 60) - slack || p.ticks > std::lround(w.maxSeconds * 60) + slack)
                return at + "length " + std::to_string(p.ticks) + " ticks";
        }
        if (p.sign != w.sign) return at + "direction";
        if (w.sign == kRest) continue;
        if (p.ramp != w.ramp) return at + (w.ramp ? "should change speed" : "should be steady");
        if (std::fabs(p.startFactor - w.from) > w.factorSlack || std::fabs(p.endFactor - w.to) > w.factorSlack)
            return at + "speed";
    }
    return {};
}

std::vector<MotionPhase> Watch(TargetMotion& m, int id, double seconds) {
    m.target().ChangeStage(id);
    return TargetMotion::Compress(m.RecordSeconds(seconds));
}

struct StageCase {
    int id;
    const char* motion;
    std::vector<Want> phases;
};

// Jerks of 0.3 s at 1x, alternating from firstSign.
std::vector<Want> JerkSeries(int jerks, int firstSign) {
    std::vector<Want> series;
    for (int i = 0; i < jerks; ++i) series.push_back(Turn(i % 2 == 0 ? firstSign : -firstSign, 1, 0.3));
    return series;
}

std::vector<StageCase> StageCases() {
    const Want ccw13 = Turn(kCcw, 1, 1.3, 2);
    return {
        {0, "steady clockwise", {Forever(kCw, 1)}},
        {1, "same as id 0", {Forever(kCw, 1)}},
        {2, "steady ccw 1.5x", {Forever(kCcw, 1.5f)}},
        {3, "steady cw 1.5x", {Forever(kCw, 1.5f)}},
        {4, "steady ccw 0.5x", {Forever(kCcw, 0.5f)}},
        {5, "steady cw 0.5x", {Forever(kCw, 0.5f)}},
        {6, "ccw 2 s, slow, rest 0.75 s", Repeat(3, {Turn(kCcw, 1, 2), Slow(kCcw, 1), Rest(0.75)})},
        {7, "ccw 3.5 s, slow, rest 0.75 s", Repeat(2, {Turn(kCcw, 1, 3.5), Slow(kCcw, 1), Rest(0.75)})},
        // The clockwise turn stops on its first slowing tick: no slowing phase.
        {8, "ccw 1.75, slow, rest, cw 1.75, stop, rest",
         Repeat(2, {Turn(kCcw, 1, 1.75), Slow(kCcw, 1), Rest(0.75), Turn(kCw, 1, 1.75), Rest(0.75)})},
        {9, "ccw 3 s, slow, rest 0.5 s", Repeat(2, {Turn(kCcw, 1, 3), Slow(kCcw, 1), Rest(0.5)})},
        {10, "ccw 1.7 s, slow, rest 0.5 s", Repeat(3, {Turn(kCcw, 1, 1.7), Slow(kCcw, 1), Rest(0.5)})},
        // Five jerks flip the direction an odd number of times, so the second series starts
        // ccw and runs on from the ccw turn (1 s + 0.3 s); it ends ccw into the next turn,
        // and so every other series shows five jerks and the others three.
        {11, "ccw 1 s, five jerks cw first, alternating series",
         Then(Then(Then({Turn(kCcw, 1, 1)}, JerkSeries(5, kCw)), Then({ccw13}, JerkSeries(3, kCw))),
              Then({ccw13}, JerkSeries(5, kCw)))},
        {12, "as id 8 with 3 s turns and 0.5 s rests",
         {Turn(kCcw, 1, 3), Slow(kCcw, 1), Rest(0.5), Turn(kCw, 1, 3), Rest(0.5), Turn(kCcw, 1, 3), Slow(kCcw, 1),
          Rest(0.5)}},
        {13, "cw 1.5 s, slow, rest 0.5 s", Repeat(4, {Turn(kCw, 1, 1.5), Slow(kCw, 1), Rest(0.5)})},
        {14, "cw 4 s, slow, rest 0.5 s", Repeat(2, {Turn(kCw, 1, 4), Slow(kCw, 1), Rest(0.5)})},
        // 15 (pendulum) and 16 (random jerk counts) have tests of their own below.
        // The second jolt runs on into the next turn: 0.6 s + 2.5 s.
        {17, "ccw 2.5 s, then twice rest 0.5 s and turn 0.6 s",
         {Turn(kCcw, 1, 2.5), Rest(0.5), Turn(kCcw, 1, 0.6), Rest(0.5), Turn(kCcw, 1, 3.1, 2), Rest(0.5),
          Turn(kCcw, 1, 0.6), Rest(0.5), Turn(kCcw, 1, 3.1, 2)}},
        // The long clockwise turn runs on into the next short one: 2 s + 0.1 s.
        {18, "cw 0.1 s, ccw 0.7 s, cw 2 s",
         {Turn(kCw, 1, 0.1), Turn(kCcw, 1, 0.7), Turn(kCw, 1, 2.1, 2), Turn(kCcw, 1, 0.7), Turn(kCw, 1, 2.1, 2),
          Turn(kCcw, 1, 0.7)}},
        // Five swings leave the direction flipped, so the long turn runs on into the first
        // swing of the next series (2.2 s), and every other series ends into it.
        {19, "five 0.2 s swings at 1.5x, then ccw 2 s at 1.5x",
         {Turn(kCw, 1.5f, 0.2), Turn(kCcw, 1.5f, 0.2), Turn(kCw, 1.5f, 0.2), Turn(kCcw, 1.5f, 0.2),
          Turn(kCw, 1.5f, 0.2), Turn(kCcw, 1.5f, 2.2, 2), Turn(kCw, 1.5f, 0.2), Turn(kCcw, 1.5f, 0.2),
          Turn(kCw, 1.5f, 0.2), Turn(kCcw, 1.5f, 2.2, 2), Turn(kCw, 1.5f, 0.2), Turn(kCcw, 1.5f, 0.2)}},
        // Eased by 1/30 of the gap per tick from 2.5 until it rounds to 17.5 (above 17.45):
        // ln(15 / 0.05) / ln(30 / 29) = 169 ticks; then by 1/60 until it rounds to 0 (0.5
        // or less): ln(17.45 / 0.5) / ln(60 / 59) = 212 ticks; up again from 0.5: 172 ticks.
        {20, "eases up to 7x, down to almost nothing, again",
         {Ease(1, 7, 169 * kTick), Ease(7, 0.2f, 212 * kTick), Ease(0.2f, 7, 172 * kTick)}},
        {21, "cw 2 s at 1.5x, then twice ccw 0.3 s and rest 0.2 s",
         Repeat(2, {Turn(kCw, 1.5f, 2), Turn(kCcw, 1.5f, 0.3), Rest(0.2), Turn(kCcw, 1.5f, 0.3), Rest(0.2)})},
        {22, "ccw 1 s, cw 2 to 3 s, both 1.5x",
         Repeat(3, {Turn(kCcw, 1.5f, 1), TurnBetween(kCw, 1.5f, 2, 3)})},
        {23, "ccw 0.75 s at 0.75x, cw 2 s at 2x", Repeat(3, {Turn(kCcw, 0.75f, 0.75), Turn(kCw, 2, 2)})},
        // The last half-swing (ccw) runs on into the next turn: 0.15 s + 1 s.
        {24, "ccw 1 s, half-swings 0.45 0.45 0.35 0.35 0.25 0.25 0.15 0.15",
         Then({Turn(kCcw, 1, 1)},
              Repeat(2, {Turn(kCw, 1, 0.45), Turn(kCcw, 1, 0.45), Turn(kCw, 1, 0.35), Turn(kCcw, 1, 0.35),
                         Turn(kCw, 1, 0.25), Turn(kCcw, 1, 0.25), Turn(kCw, 1, 0.15), Turn(kCcw, 1, 1.15, 2)}))},
        // Flips +baseSpeed: ccw until the counter reaches 0.2 s, then cw 0.6 s, ccw 1.2 s.
        {25, "ccw 0.2 s, then cw 0.6 s and ccw 1.2 s alternately",
         Then({Turn(kCcw, 1, 0.2)}, Repeat(3, {Turn(kCw, 1, 0.6), Turn(kCcw, 1, 1.2, 2)}))},
        // Six jerks: the last one (ccw) runs on into the next turn, and every series starts cw.
        {26, "ccw 1 s, then six 0.3 s jerks",
         Then(Then({Turn(kCcw, 1, 1)}, JerkSeries(5, kCw)),
              Then(Then({ccw13}, JerkSeries(5, kCw)), Then({ccw13}, JerkSeries(5, kCw))))},
        {27, "cw 2 s at 0.5x, slow, rest 1.25 s", Repeat(3, {Turn(kCw, 0.5f, 2), Slow(kCw, 0.5f), Rest(1.25)})},
        {28, "cw 3 s at 1.5x, slow, rest 1.25 s", Repeat(2, {Turn(kCw, 1.5f, 3), Slow(kCw, 1.5f), Rest(1.25)})},
    };
}

TEST(RotationTest, EveryStageTurnsInItsPattern) {
    for (const StageCase& c : StageCases()) {
        TargetMotion m(kSlow);
        std::vector<MotionPhase> got = Watch(m, c.id, RecordingSeconds(c.phases));
        std::string mismatch = Mismatch(got, c.phases);
        EXPECT_EQ(mismatch, "") << "id " << c.id << " (" << c.motion << "), recorded:\n"
                                << TargetMotion::Describe(got);
    }
}

TEST(RotationTest, SlowingRoutinesNeverComeToRestWithoutSpeedSlow) {
    // Neither stop condition can be met, so the first turn goes on for ever.
    for (auto [id, sign, factor] : {std::tuple{6, kCcw, 1.0f}, {13, kCw, 1.0f}, {27, kCw, 0.5f}}) {
        TargetMotion m(0.0f);
        std::vector<MotionPhase> got = Watch(m, id, 12);
        EXPECT_EQ(Mismatch(got, {Forever(sign, factor)}), "") << "id " << id << "\n" << TargetMotion::Describe(got);
    }
}

TEST(RotationTest, TurnBackStopsClockwiseAtOnceButRunsDownCounterClockwise) {
    TargetMotion m(kSlow);
    m.target().ChangeStage(8);
    engine::Log::ClearHistory();
    std::vector<float> turns = m.RecordSeconds(1.75 + 0.4 + 0.75 + 1.75 + 0.75 + 0.5);
    std::vector<MotionPhase> got = TargetMotion::Compress(turns);
    ASSERT_GE(got.size(), 5u) << TargetMotion::Describe(got);
    EXPECT_TRUE(got[1].ramp) << "counter-clockwise runs down";
    EXPECT_EQ(got[3].sign, kCw);
    EXPECT_EQ(got[4].sign, kRest) << "clockwise stops in its first slowing tick";
    // Every slowing or resting tick says which way it came from.
    const auto& lines = engine::Log::History();
    const long ones = std::count(lines.begin(), lines.end(), "1");
    const long twos = std::count(lines.begin(), lines.end(), "2");
    EXPECT_NEAR(ones, got[1].ticks + got[2].ticks, 1);
    EXPECT_NEAR(twos, got[4].ticks, 1);
}

TEST(RotationTest, JerkCountsOfStage17AreRedrawnEverySeries) {
    TargetMotion m(kSlow, 11);
    std::vector<MotionPhase> got = Watch(m, 16, 60);
    got.pop_back();  // cut off by the end of the recording
    std::vector<int> counts;  // jerks of each series
    int jerksSoFar = 0;
    for (size_t k = 0; k < got.size(); ++k) {
        const MotionPhase& p = got[k];
        SCOPED_TRACE("phase " + std::to_string(k) + "\n" + TargetMotion::Describe(got));
        if (std::fabs(p.startFactor - 2) < 0.01f) {
            EXPECT_EQ(p.sign, kCcw);
            EXPECT_NEAR(p.seconds(), 2, kSlackTicks * kTick);
            counts.push_back(0);
            continue;
        }
        ASSERT_FALSE(counts.empty()) << "the stage starts with its turn";
        EXPECT_NEAR(p.startFactor, 1, 0.01f);
        EXPECT_NEAR(p.seconds(), 0.5, kSlackTicks * kTick);
        // The jerk direction flips with every jerk and is never reset: the very first one
        // is clockwise, and a series with an odd count hands the other way to the next.
        EXPECT_EQ(p.sign, jerksSoFar % 2 == 0 ? kCw : kCcw);
        ++jerksSoFar;
        ++counts.back();
    }
    counts.pop_back();  // the series the recording cut
    ASSERT_GE(counts.size(), 8u);
    for (int n : counts) EXPECT_TRUE(n >= 2 && n <= 4) << n << " jerks";
    EXPECT_GT(std::set<int>(counts.begin(), counts.end()).size(), 1u) << "drawn anew for each series";
}

TEST(RotationTest, PendulumOvershootsSixtyDegreesBothWays) {
    TargetMotion m(kSlow);
    m.target().ChangeStage(15);
    ControlTarget& target = m.target();
    float zBefore = 0;
    bool flagBefore = false;
    std::vector<float> angles;
    int flagChanges = 0;
    std::vector<float> turns = m.Record(600, [&](float) {
        // The swing limit is read from the orientation before the tick's turn.
        if (target.isSwitchDirRotate != flagBefore) {
            ++flagChanges;
            EXPECT_FALSE(zBefore > -0.5f && zBefore < 0.5f) << "flag changed at z " << zBefore;
        }
        flagBefore = target.isSwitchDirRotate;
        zBefore = target.transform().QuaternionZ();
        angles.push_back(target.transform().rotation());
    });
    EXPECT_GE(flagChanges, 8);
    EXPECT_GT(turns[0], 0) << "starts from rest counter-clockwise";
    EXPECT_LT(turns[0], 0.1f * TargetMotion::kBaseSpeed);
    for (float turn : turns) EXPECT_LT(std::fabs(turn), 2 * TargetMotion::kBaseSpeed);
    // Extremes of the swing, one per change of direction.
    std::vector<float> extremes;
    for (size_t i = 1; i < turns.size(); ++i)
        if ((turns[i] > 0) != (turns[i - 1] > 0)) extremes.push_back(angles[i - 1]);
    ASSERT_GE(extremes.size(), 6u);
    for (size_t i = 0; i < extremes.size(); ++i) {
        const float e = extremes[i];
        if (i % 2 == 0) {
            EXPECT_GT(e, 60) << "swing " << i;
        } else {
            EXPECT_LT(e, -60) << "swing " << i;
        }
        EXPECT_LT(std::fabs(e), 120) << "swing " << i;
    }
}

TEST(RotationTest, OutOfRangeIdsRestartThePreviousPattern) {
    for (int bad : {29, -1}) {
        TargetMotion m(kSlow);
        m.target().ChangeStage(13);
        m.RecordSeconds(2.2);  // into the slowing and the rest
        m.target().ChangeStage(bad);
        EXPECT_EQ(m.target().speed, TargetMotion::kBaseSpeed);
        EXPECT_FALSE(m.target().isSetTime);
        std::vector<MotionPhase> got = TargetMotion::Compress(m.RecordSeconds(3));
        EXPECT_EQ(Mismatch(got, {Turn(kCw, 1, 1.5), Slow(kCw, 1), Rest(0.5)}), "")
            << "id " << bad << "\n" << TargetMotion::Describe(got);
    }
}

TEST(RotationTest, ChangeStageKeepsTheTimersItDoesNotOwn) {
    TargetMotion m(kSlow);
    ControlTarget& t = m.target();
    t.rotateTime = 1.25f;
    t.timeSwitchDirection = 0.4f;
    t.shakeTime = 0.2f;
    t.speedLerp = 3;
    t.maxShake = 9;
    t.startTime = 5;
    t.countShake = 3;
    t.isSwitchDirRotate = t.isSetTime = t.isRandomShake = true;
    t.speed = -7;
    t.ChangeStage(4);
    EXPECT_EQ(t.rotateTime, 1.25f);
    EXPECT_EQ(t.timeSwitchDirection, 0.4f);
    EXPECT_EQ(t.shakeTime, 0.2f);
    EXPECT_EQ(t.speedLerp, 3);
    EXPECT_EQ(t.maxShake, 9);
    EXPECT_EQ(t.startTime, 0);
    EXPECT_EQ(t.countShake, 0);
    EXPECT_FALSE(t.isSwitchDirRotate || t.isSetTime || t.isRandomShake);
    EXPECT_EQ(t.speed, TargetMotion::kBaseSpeed);
}

// ModeXoay19 and ModeXoay25 count their switches on from the timeSwitchDirection the
// previous stage left, so only their first switch moves.
TEST(RotationTest, InheritedSwitchCounterMovesOnlyTheFirstSwitch) {
    struct Case {
        int id;
        float inherited;
        std::vector<Want> phases;
    };
    const std::vector<Case> cases = {
        {19, 0.15f, {Turn(kCw, 1.5f, 0.05), Turn(kCcw, 1.5f, 0.2), Turn(kCw, 1.5f, 0.2)}},
        // What the pendulum leaves (0.32) is past the limit: the first tick switches and
        // still turns at the speed ChangeStage left (1x), then the swings start ccw.
        {19, 0.32f, {Turn(kCcw, 1, kTick), Turn(kCcw, 1.5f, 0.2), Turn(kCw, 1.5f, 0.2)}},
        {25, 0.15f, {Turn(kCcw, 1, 0.05), Turn(kCw, 1, 0.6), Turn(kCcw, 1, 1.2, 2)}},
        {25, -0.5f, {Turn(kCcw, 1, 0.7), Turn(kCw, 1, 0.6), Turn(kCcw, 1, 1.2, 2)}},
    };
    for (const Case& c : cases) {
        TargetMotion m(kSlow);
        m.target().timeSwitchDirection = c.inherited;
        std::vector<MotionPhase> got = Watch(m, c.id, RecordingSeconds(c.phases));
        EXPECT_EQ(Mismatch(got, c.phases), "") << "id " << c.id << " after " << c.inherited << "\n"
                                               << TargetMotion::Describe(got);
    }
    // The real hand-over: the pendulum's stage, then ModeXoay19's.
    TargetMotion m(kSlow);
    Watch(m, 15, 1);
    std::vector<MotionPhase> got = Watch(m, 19, 1);
    EXPECT_EQ(Mismatch(got, cases[1].phases), "") << TargetMotion::Describe(got);
}

// ModeXoay20 turns back where the speed rounds to its aim: to one decimal at the top
// (17.5 with baseSpeed 2.5), to a whole number at the bottom, halves to even.
TEST(RotationTest, EasingModeTurnsBackOnTheTickItRoundsToItsAim) {
    struct Case {
        bool falling;
        float speed;
        bool turnsBack;
    };
    // The speed that eases down to exactly 0.5 in one tick: 0.5 rounds to 0, so it turns.
    const float dt = float(1.0 / 60.0);
    float toHalf = 0.5f;
    while (toHalf + (0.0f - toHalf) * dt != 0.5f && toHalf < 0.52f) toHalf = std::nextafter(toHalf, 1.0f);
    ASSERT_LT(toHalf, 0.52f);
    const std::vector<Case> cases = {
        {false, 17.46f, true},   // eases to 17.461, rounds to 17.5
        {false, 17.40f, false},  // eases to 17.402, rounds to 17.4
        {true, toHalf, true},    // exactly 0.5
        {true, 0.52f, false},    // 0.511 rounds to 1
    };
    for (const Case& c : cases) {
        TargetMotion m(kSlow);
        m.target().ChangeStage(20);
        m.target().speed = c.speed;
        m.target().isSwitchDirRotate = c.falling;
        std::vector<float> turns = m.Record(2);
        const bool fallsNext = turns[1] < turns[0];
        EXPECT_EQ(fallsNext != c.falling, c.turnsBack) << "from " << c.speed << ": " << turns[0] << ", " << turns[1];
    }
}

TEST(RotationTest, LeftRightModeTakesTheRightLengthFromTheLastLeftTick) {
    // A different right length on every call: 2 s + 10 ms per call.
    TargetMotion m(kSlow);
    m.target().ChangeStage(22);
    auto length = [](int call) { return 2.0f + 0.01f * float(call); };
    std::vector<float> turns = m.RecordCalls(300, [&](int call) { m.target().ModeXoay22(1, length(call)); });
    std::vector<MotionPhase> got = TargetMotion::Compress(turns);
    ASSERT_GE(got.size(), 3u) << TargetMotion::Describe(got);
    const int lastLeftCall = got[0].ticks - 1;
    EXPECT_EQ(Mismatch(got, {Turn(kCcw, 1.5f, 1), Turn(kCw, 1.5f, length(lastLeftCall))}), "")
        << TargetMotion::Describe(got);
}

// Angle swept by each run of ticks turning the same way.
std::vector<float> Legs(const std::vector<float>& turns) {
    std::vector<float> legs;
    int way = 0;
    for (float turn : turns) {
        int s = turn > 1e-4f ? 1 : (turn < -1e-4f ? -1 : 0);
        if (s == 0) continue;
        if (s != way) legs.push_back(0);
        legs.back() += turn;
        way = s;
    }
    return legs;
}

// Starts Slippy on a target that nothing else turns and records until it has surely ended.
std::vector<float> RunSlippy(TargetMotion& m, float speed, int minAngle, int maxAngle, double seconds) {
    m.game().gameStatus = GameStatus::None;
    ControlTarget& t = m.target();
    t.speed = speed;
    engine::Log::ClearHistory();
    const float before = t.transform().rotation();
    t.StartCoroutine(t.Slippy(minAngle, maxAngle));
    EXPECT_TRUE(t.isSwitchDirRotate);
    const float first = t.transform().rotation() - before;  // the first step runs at once
    std::vector<float> turns = m.RecordSeconds(seconds);
    turns.insert(turns.begin(), first);
    EXPECT_FALSE(t.isSwitchDirRotate) << "ended";
    return turns;
}

TEST(RotationTest, SlippySwingsThroughShrinkingAngles) {
    TargetMotion m(kSlow);
    std::vector<float> legs = Legs(RunSlippy(m, 2.5f, 10, 30, 3));
    // Out 30 cw, back and out 30 ccw, then the same with 20 and 10.
    const std::vector<float> expected = {-30, 60, -20, 40, -10, 20};
    ASSERT_EQ(legs.size(), expected.size());
    for (size_t i = 0; i < legs.size(); ++i) EXPECT_NEAR(legs[i], expected[i], 0.01f) << "leg " << i;
    const std::vector<std::string> logged(engine::Log::History().begin(), engine::Log::History().end());
    EXPECT_EQ(logged, (std::vector<std::string>{"30", "0", "20", "0", "10", "0"}));
}

TEST(RotationTest, SlippyGivesUpALegAfterTwoSeconds) {
    TargetMotion m(kSlow);
    // 30 degrees at 0.1 per tick would take 5 s; each leg stops after 2 s (12 degrees), and
    // the way out ccw shares the way back's budget, so it only gets its first step.
    std::vector<float> legs = Legs(RunSlippy(m, 0.1f, 30, 30, 6));
    ASSERT_EQ(legs.size(), 2u);
    EXPECT_NEAR(legs[0], -12, 0.15f);
    EXPECT_NEAR(legs[1], 12.1f, 0.15f);
    const auto& lines = engine::Log::History();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Break"), 1) << "only the way out says so";
}

TEST(RotationTest, IncreaseSpeedEasesTheTurnUpToFiveAndLetsGo) {
    TargetMotion m(kSlow);
    ControlTarget& t = m.target();
    t.speed_increaseSpeed = 1;  // the ease lasts 1 s
    t.ChangeStage(0);           // turns -speed every tick
    t.StartCoroutine(t.IncreaseSpeed());
    std::vector<float> turns = m.RecordSeconds(1.5);
    EXPECT_FLOAT_EQ(turns[0], -2.5f);
    // The blend weight itself grows every tick, so the speed closes in on 5 well within
    // the second.
    EXPECT_LT(turns[1], turns[0]);
    for (size_t i = 1; i < turns.size(); ++i) EXPECT_LE(turns[i], turns[i - 1]) << "tick " << i;
    EXPECT_NEAR(turns[40], -5, 0.001f);
    EXPECT_TRUE(t.isSwitchDirRotate);
    t.speed = 3;  // the sequence has ended and no longer writes the speed
    EXPECT_EQ(m.Record(1)[0], -3);
}

}  // namespace
