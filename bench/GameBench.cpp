// The real game headless: building the scene (start-up with its content), one tick of a
// busy stage, and a long played run with its saves going to the disk.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "game/data/GameManager.h"
#include "game/play/ControlGame.h"
#include "game/play/ControlKnife.h"
#include "game/scene/SceneAssets.h"
#include "support/GameHarness.h"

namespace {

// The goal for a played tick, saves included: well inside one 60 Hz frame even on a slow
// phone, so that a save never shows as a hitch.
constexpr double kTickGoalMicroseconds = 33.0;

void BM_SceneStartUp(benchmark::State& state) {
    SceneAssets::Get().WaitForClips();  // sound is made once per process; measured by its own bench
    for (auto _ : state) {
        testsupport::GameHarness h;
        h.host().Tick();
    }
}
BENCHMARK(BM_SceneStartUp)->Unit(benchmark::kMillisecond);

// A stage with pre-stuck knives, apples and a bonus coin on the rim, a knife thrown as
// soon as one is ready. The stage is set up again (outside the timing) before it could be
// cleared or lost, so every timed tick is a tick of that busy stage.
class BusyStage {
public:
    BusyStage() {
        h_.host().Tick();
        GameManager& gm = h_.manager();
        // The fourth stage row has stuck knives and apples; the coin chance at its top
        // puts a coin on the rim as well.
        std::swap(gm.dataTarget.at(0), gm.dataTarget.at(3));
        if (gm.dataItem.size() > 3) gm.dataItem[3]->ownedRate = 100;
        Reset();
    }
    void Reset() {
        h_.manager().countDola = 0;
        h_.game().modePlay = ModePlay::Normal;
        h_.game().RestartGame();
        h_.Run(12);  // the target pops in, the knife slides up
    }
    // True while the stage is still the busy one: playing, with a knife left to throw
    // after the ready one.
    bool Busy() { return h_.game().gameStatus == GameStatus::Play && h_.game().countKnifeNextStage > 1; }
    void Tick() {
        ControlKnife* ready = h_.game().knifeSpawn;
        if (ready && ++sinceThrow_ >= kThrowEveryTicks) {
            sinceThrow_ = 0;
            h_.host().PressNext();
        }
        h_.host().Tick();
    }
    bool HasCoin() { return h_.game()._dola != nullptr; }
    size_t Apples() { return h_.game().listApple.size(); }

private:
    static constexpr int kThrowEveryTicks = 12;
    testsupport::GameHarness h_;
    int sinceThrow_ = 0;
};

void BM_StageTick(benchmark::State& state) {
    BusyStage stage;
    state.counters["coin"] = stage.HasCoin();
    state.counters["apples"] = double(stage.Apples());
    for (auto _ : state) {
        if (!stage.Busy()) {
            state.PauseTiming();
            stage.Reset();
            state.ResumeTiming();
        }
        stage.Tick();
    }
}
BENCHMARK(BM_StageTick)->Unit(benchmark::kMicrosecond);

// 200,000 ticks of play as a player plays: throws, cut apples (each one a save of the
// inventory), new runs after lost ones; the saves go to the data folder on the disk
// (TMPDIR decides where: put it on a real disk). Prints the slowest tick next to its goal.
// This thread's CPU time, µs: a tick whose wall time is far above it waited for the core.
double ThreadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

void BM_PlayedRunSlowestTick(benchmark::State& state) {
    constexpr int kTicks = 200000;
    constexpr int kEndScreenTicks = 240;
    for (auto _ : state) {
        testsupport::GameHarness h;
        h.StartRun();
        std::vector<double> micros;
        micros.reserve(kTicks);
        int sinceThrow = 0, lost = 0;
        double slowestSave = 0;
        // The slowest tick by the wall clock, its own CPU time and where it was; and the
        // slowest by CPU time, which no other process on the machine can lengthen.
        double slowestWall = 0, slowestWallCpu = 0, slowestCpu = 0;
        int slowestTick = 0;
        for (int i = 0; i < kTicks; ++i) {
            // A lost run: after a few seconds of its end screens, the player plays again.
            lost = h.game().gameStatus == GameStatus::EndGame ? lost + 1 : 0;
            if (lost > kEndScreenTicks) h.game().RestartGame();
            if (++sinceThrow >= 20) {
                sinceThrow = 0;
                h.host().PressNext();
            }
            const int applesBefore = h.manager().countApple;
            const double cpuStart = ThreadCpuMicros();
            auto start = std::chrono::steady_clock::now();
            h.host().Tick();
            micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            const double cpu = ThreadCpuMicros() - cpuStart;
            slowestCpu = std::max(slowestCpu, cpu);
            if (micros.back() > slowestWall) {
                slowestWall = micros.back();
                slowestWallCpu = cpu;
                slowestTick = i;
            }
            // A change of the apple count saves the inventory in that tick.
            if (h.manager().countApple != applesBefore) slowestSave = std::max(slowestSave, micros.back());
        }
        std::sort(micros.begin(), micros.end());
        state.counters["slowest_us"] = micros.back();
        state.counters["slowest_cpu_of_it_us"] = slowestWallCpu;
        state.counters["slowest_at_tick"] = slowestTick;
        state.counters["slowest_cpu_us"] = slowestCpu;
        state.counters["p999_us"] = micros[size_t(micros.size() * 0.999)];
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["slowest_saving_us"] = slowestSave;
        state.counters["goal_us"] = kTickGoalMicroseconds;
        state.counters["apples"] = h.manager().countApple;
        // The whole benchmark process's peak, a headless game's memory after a long run.
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        state.counters["peak_rss_mib"] = double(usage.ru_maxrss) / 1024.0;
    }
}
BENCHMARK(BM_PlayedRunSlowestTick)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
