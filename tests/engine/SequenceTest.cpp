/*
 * Runs coroutine sequences, delayed calls, tweens and object pools on a headless engine and checks
 * on which tick each step lands. A test makes owner objects in the scene, starts work on them,
 * advances the host by an exact number of ticks and then compares a log or counter with what that
 * much game time allows. Sixty ticks make one second, so the waits below turn into tick counts.
 * Logs and counters are locals that the running work refers to, so they have to exist whenever the
 * host ticks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/headless/HeadlessHost.h"
#include "engine/Pool.h"
#include "support/TempDir.h"

namespace {

using engine::Sequence;

class SequenceTest : public ::testing::Test {
protected:
    // Declared before the host, which takes its path: members are built in this order and
    // destroyed in reverse, so the host is gone before the folder object is.
    testsupport::TempDir dir;
    backend::HeadlessHost host{dir.path(), 1};
    engine::Engine& eng() { return host.engine(); }
    engine::GameObject* Make(const char* name) { return eng().scene().CreateObject(name); }
};

// Each entry marks one stretch of the coroutine: before the timed wait, after it, and one frame
// later. The log is held by reference across the waits, so the vector must still exist at each
// resume; the seconds are copied into the coroutine.
Sequence Steps(std::vector<std::string>& log, double seconds) {
    log.push_back("begin");
    co_await engine::WaitSeconds(seconds);
    log.push_back("after-wait");
    co_await engine::NextFrame();
    log.push_back("end");
}

TEST_F(SequenceTest, WaitsCountGameTimeInTicks) {
    std::vector<std::string> log;
    auto* owner = Make("owner");
    eng().sequences().Start(*owner, Steps(log, 0.5));
    EXPECT_EQ(log, std::vector<std::string>{"begin"}) << "runs up to its first wait at once";
    // 29 ticks are about 0.483 s, one tick short of the wait.
    host.RunTicks(29);
    EXPECT_EQ(log.size(), 1u);
    host.Tick();  // 30 ticks = 0.5 s
    EXPECT_EQ(log.back(), "after-wait");
    // NextFrame costs exactly one tick, so the last entry comes on tick 31, and the finished
    // sequence leaves the running count.
    host.Tick();
    EXPECT_EQ(log.back(), "end");
    EXPECT_EQ(eng().sequences().Running(), 0u);
}

TEST_F(SequenceTest, StopsWhenOwnerIsDespawnedOrDestroyedAndNotOtherwise) {
    auto* poolObj = Make("pool");
    engine::Pool pool(*poolObj, "things");
    engine::Template tmpl{"thing", [](engine::Engine& e) { return e.scene().CreateObject("thing"); }};

    std::vector<std::string> despawnedLog, destroyedLog, unrelatedLog;
    auto* pooled = pool.Spawn(tmpl);
    auto* doomed = Make("doomed");
    auto* bystander = Make("bystander");
    eng().sequences().Start(*pooled, Steps(despawnedLog, 0.1));
    eng().sequences().Start(*doomed, Steps(destroyedLog, 0.1));
    eng().sequences().Start(*bystander, Steps(unrelatedLog, 0.1));

    // The waits last 6 ticks, so after one tick all three sequences are still suspended when their
    // owners are treated differently.
    host.Tick();
    pool.Despawn(pooled);            // despawning deactivates: its sequence ends
    eng().scene().Destroy(doomed);   // destruction ends it too
    eng().tweens().Add(bystander, 0.01f, [](float) {}).Kill();  // unrelated activity
    bystander->transform.SetParent(&poolObj->transform);        // re-parenting is not a stop

    // Well past the 6-tick wait and the extra frame, so a sequence that had survived would have
    // logged its remaining entries by now.
    host.RunTicks(20);
    EXPECT_EQ(despawnedLog, std::vector<std::string>{"begin"});
    EXPECT_EQ(destroyedLog, std::vector<std::string>{"begin"});
    EXPECT_EQ(unrelatedLog, (std::vector<std::string>{"begin", "after-wait", "end"}));

    pool.Spawn(tmpl);  // respawning does not revive the old sequence
    host.RunTicks(20);
    EXPECT_EQ(despawnedLog, std::vector<std::string>{"begin"});
}

Sequence Child(std::vector<std::string>& log) {
    log.push_back("child");
    co_await engine::WaitSeconds(0.05);
    log.push_back("child-done");
}

// The tween handle is taken by value, so the coroutine holds its own copy while it waits. The
// child runs to its end before "parent" is logged.
Sequence Parent(std::vector<std::string>& log, engine::Tween tween) {
    co_await Child(log);
    log.push_back("parent");
    co_await tween;
    log.push_back("tween-done");
}

TEST_F(SequenceTest, AwaitsChildSequencesAndTweens) {
    std::vector<std::string> log;
    auto* owner = Make("owner");
    float value = 0;
    // The tween is started before the sequence and runs beside it, so the time spent in the child
    // counts towards its 0.25 s.
    auto tween = eng().tweens().Float(owner, 0, 1, 0.25f, [&](float v) { value = v; });
    eng().sequences().Start(*owner, Parent(log, tween));
    // 12 ticks: the child's 3-tick wait is over, but the 15-tick tween is not, so the parent is
    // suspended on it. The next 6 ticks pass tick 15.
    host.RunSeconds(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"child", "child-done", "parent"}));
    host.RunSeconds(0.1);
    EXPECT_EQ(log.back(), "tween-done");
    EXPECT_FLOAT_EQ(value, 1.0f);
}

Sequence SelfStopping(engine::GameObject* owner, int& reached) {
    owner->SetActive(false);  // stopping its own owner ends it at the next wait
    reached = 1;
    co_await engine::NextFrame();
    reached = 2;
}

TEST_F(SequenceTest, SequenceThatDeactivatesItsOwnerEndsAtItsNextWait) {
    int reached = 0;
    auto* owner = Make("owner");
    // Start runs the body up to its first wait, so the owner is already inactive when this
    // returns. A value of 1 shows that the code after SetActive still ran; 2 would mean the
    // sequence was resumed.
    eng().sequences().Start(*owner, SelfStopping(owner, reached));
    host.RunTicks(3);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(eng().sequences().Running(), 0u);
}

TEST_F(SequenceTest, DelayedCallsRunOnceAndCancelByName) {
    auto* owner = Make("owner");
    int despawns = 0, notices = 0;
    eng().invoker().Invoke(*owner, "DespawnKnife", 0.5, [&] { ++despawns; });
    eng().invoker().Invoke(*owner, "ActiveNoThank", 0.5, [&] { ++notices; });
    eng().invoker().Invoke(*owner, "ActiveNoThank", 1.0, [&] { ++notices; });
    host.RunTicks(10);
    eng().invoker().Cancel(*owner, "ActiveNoThank");  // cancels every pending call of that name
    owner->SetActive(false);                            // deactivation does not cancel
    // 10 + 19 = 29 ticks, one short of the 0.5 s delay.
    host.RunTicks(19);
    EXPECT_EQ(despawns, 0);
    host.Tick();  // tick 30 = 0.5 s
    EXPECT_EQ(despawns, 1);
    // Runs on to tick 90, past tick 60 where the second cancelled call was due, and long enough to
    // show a repeat of the first.
    host.RunSeconds(1);
    EXPECT_EQ(despawns, 1);
    EXPECT_EQ(notices, 0);
}

TEST_F(SequenceTest, TweensCompleteWithCallbackOrAreKilledWithout) {
    auto* a = Make("a");
    auto* b = Make("b");
    auto* c = Make("c");
    int completions = 0;
    eng().tweens().Move(a->transform, {0, 3, 0}, 0.1f).OnComplete([&] { ++completions; });
    auto killed = eng().tweens().Scale(b->transform, {2, 2, 2}, 0.1f).OnComplete([&] { ++completions; });
    eng().tweens().Rotate(c->transform, 90, 0.1f);
    // Half of the 6-tick duration, so all three tweens are under way when one is killed and
    // another loses its target.
    host.RunTicks(3);
    killed.Kill();
    // Half of the time, not of the distance, since the default ease is not linear. The later
    // comparison shows that a kill freezes the value where it was instead of jumping to the end.
    float halfway = b->transform.localScale.x;
    eng().scene().Destroy(c);  // a destroyed target ends its tween
    host.RunTicks(10);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(a->transform.position().y, 3.0f, 1e-5);
    EXPECT_FLOAT_EQ(b->transform.localScale.x, halfway);
    EXPECT_EQ(eng().tweens().Active(), 0u);
}

TEST_F(SequenceTest, DefaultEaseIsOutQuad) {
    auto* a = Make("a");
    eng().tweens().MoveY(a->transform, 1.0f, 0.5f);
    host.RunTicks(15);  // half the time: out-quad has covered three quarters
    // Out-quad is 1 - (1 - t)^2; 15 of 30 ticks give t = 0.5 and so 0.75.
    EXPECT_NEAR(a->transform.position().y, 0.75f, 1e-4);
}

TEST_F(SequenceTest, PoolReusesInstancesWithTheirComponents) {
    // Counts activations, which tells a reused instance from a rebuilt one: a new object would
    // start again from zero.
    struct Marker : engine::Component {
        int uses = 0;
        void OnEnable() override { ++uses; }
    };
    auto* poolObj = Make("PoolKnife");
    engine::Pool pool(*poolObj, "knives");
    int builds = 0;
    engine::Template knife{"knife", [&](engine::Engine& e) {
                               ++builds;
                               auto* o = e.scene().CreateObject("knife");
                               o->AddComponent<Marker>();
                               return o;
                           }};
    auto* first = pool.Spawn(knife, {1, 2, 0}, 45);
    EXPECT_EQ(first->transform.parent(), &poolObj->transform);
    EXPECT_NEAR(first->transform.position().y, 2, 1e-5);
    EXPECT_NEAR(first->transform.rotation(), 45, 1e-4);
    pool.Despawn(first);
    EXPECT_FALSE(first->activeSelf());
    auto* again = pool.Spawn(knife, {0, -3, 0});
    EXPECT_EQ(again, first);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(again->GetComponent<Marker>()->uses, 2);

    // The first instance is still out, so this one has to be built, which makes the second and
    // last build.
    auto* second = pool.Spawn(knife);
    pool.Despawn(second, 0.5);
    // Takes both instances back while the 0.5 s despawn is still pending; the two spawns after it
    // hand the same two objects out again.
    pool.DespawnAll();
    pool.Spawn(knife);
    pool.Spawn(knife);  // the delayed despawn must not hit this new use
    host.RunSeconds(1);
    EXPECT_EQ(pool.SpawnedCount(), 2u);
    EXPECT_EQ(builds, 2);
}

}  // namespace
