#include <benchmark/benchmark.h>

#include "game/audio/SoundName.h"
#include "game/audio/SoundSynth.h"

// Every clip is synthesised at start-up, so this is start-up time the player waits through.
static void BM_SynthesizeAll(benchmark::State& state) {
    for (auto _ : state) {
        auto clips = SoundSynth::SynthesizeAll();
        benchmark::DoNotOptimize(clips.data());
    }
}
BENCHMARK(BM_SynthesizeAll)->Unit(benchmark::kMillisecond);

// The music is by far the longest clip; this shows how much of the total it takes.
static void BM_SynthesizeTheme(benchmark::State& state) {
    for (auto _ : state) {
        auto theme = SoundSynth::Synthesize(SoundName::Theme);
        benchmark::DoNotOptimize(theme.get());
    }
}
BENCHMARK(BM_SynthesizeTheme)->Unit(benchmark::kMillisecond);
