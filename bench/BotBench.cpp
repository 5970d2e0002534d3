// How well the bot plays, as a report rather than a timing: from 20 seeds, ten minutes of
// game time each in normal play, the stage it reached, how many passed the first boss and
// how many reached the endless stretches; and how many ticks a second a headless bot run
// manages.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/AutoPlayer.h"
#include "game/play/ControlGame.h"
#include "support/GameHarness.h"

namespace {

constexpr int kSeeds = 20;
constexpr int kTicksPerSeed = 36000;  // ten minutes of game time
constexpr int kFirstBossStage = 4;    // the fifth stage, counted from 0

struct Session {
    int bestStage = 0;
    bool endless = false;
    double ticksPerSecond = 0;
};

Session Play(std::uint64_t seed) {
    testsupport::GameHarness h(seed);
    AutoPlayer bot;
    h.host().SetInputFilter([&](engine::InputFrame& frame) { bot.Decide(h.engine(), frame); });
    Session s;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kTicksPerSeed; ++i) {
        h.host().Tick();
        s.bestStage = std::max(s.bestStage, h.game().stage);
        s.endless = s.endless || h.game().infinityStage;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    s.ticksPerSecond = kTicksPerSeed / seconds;
    return s;
}

void BM_BotTwentySeeds(benchmark::State& state) {
    for (auto _ : state) {
        int passedBoss = 0, endless = 0;
        double stages = 0, ticksPerSecond = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            const Session s = Play(std::uint64_t(seed));
            stages += s.bestStage + 1;
            passedBoss += s.bestStage > kFirstBossStage;
            endless += s.endless;
            ticksPerSecond += s.ticksPerSecond;
        }
        state.counters["stage_mean"] = stages / kSeeds;
        state.counters["passed_first_boss"] = passedBoss;
        state.counters["reached_endless"] = endless;
        state.counters["seeds"] = kSeeds;
        state.counters["ticks_per_s"] = ticksPerSecond / kSeeds;
    }
    state.SetLabel("goal: the first boss passed on most seeds, the endless stretches on some");
}
BENCHMARK(BM_BotTwentySeeds)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
