#include <benchmark/benchmark.h>

#include "game/art/ArtLibrary.h"

// The whole sprite library is drawn once at start-up; this is that cost.
static void BM_BuildArtLibrary(benchmark::State& state) {
    for (auto _ : state) {
        art::ArtLibrary library;
        benchmark::DoNotOptimize(library.Size());
    }
}
BENCHMARK(BM_BuildArtLibrary)->Unit(benchmark::kMillisecond);
