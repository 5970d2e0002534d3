// The real game headless: building the scene (start-up with its content) and one tick of
// a stage with knives stuck in a turning target and a knife in flight.
#include <benchmark/benchmark.h>

#include "game/play/ControlGame.h"
#include "game/scene/SceneAssets.h"
#include "support/GameHarness.h"

namespace {

void BM_SceneStartUp(benchmark::State& state) {
    SceneAssets::Get();  // art and sound are made once per process; measured by their own benches
    for (auto _ : state) {
        testsupport::GameHarness h;
        h.host().Tick();
    }
}
BENCHMARK(BM_SceneStartUp)->Unit(benchmark::kMillisecond);

void BM_StageTick(benchmark::State& state) {
    testsupport::GameHarness h;
    h.StartRun();
    for (int i = 0; i < 4; ++i) h.ThrowAndSettle();
    int tick = 0;
    for (auto _ : state) {
        if (++tick % 30 == 0 && h.game().gameStatus == GameStatus::Play) h.host().PressNext();
        h.host().Tick();
    }
}
BENCHMARK(BM_StageTick)->Unit(benchmark::kMicrosecond);

}  // namespace
