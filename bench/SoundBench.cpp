#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "HeapCount.h"
#include "game/audio/SoundName.h"
#include "game/audio/SoundSynth.h"

namespace {

constexpr double kMiB = 1024.0 * 1024.0;
// Above the finished clips themselves, synthesis should hold no more than this at once.
constexpr double kTransientGoalMiB = 3.0;

}  // namespace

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

// The heap synthesis holds at its busiest, beyond the finished clips it hands over: start-up
// pays it on top of everything else alive at that moment. Printed with the clip that sets it.
static void BM_SynthesisPeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        auto measure = [](auto make, double& clipBytes) {
            HeapCount::Start();
            const std::vector<engine::AudioClipRef> clips = make();
            HeapCount::Stop();
            clipBytes = 0.0;
            for (const auto& clip : clips) clipBytes += double(clip->samples.capacity() * sizeof(clip->samples[0]));
            return (double(HeapCount::PeakBytes()) - clipBytes) / kMiB;
        };
        double clipBytes = 0.0;
        const double transient = measure([] { return SoundSynth::SynthesizeAll(); }, clipBytes);
        const double allClipBytes = clipBytes;
        std::string largest;
        double largestMiB = 0.0;
        for (const std::string& name : SoundName::All()) {
            const double own = measure([&] { return std::vector{SoundSynth::Synthesize(name)}; }, clipBytes);
            if (own > largestMiB) {
                largestMiB = own;
                largest = name;
            }
        }
        state.counters["clips_mib"] = allClipBytes / kMiB;
        state.counters["transient_mib"] = transient;
        state.counters["goal_mib"] = kTransientGoalMiB;
        std::printf("peak synthesis memory %.2f MiB above %.2f MiB of finished clips (goal <= %.1f MiB); "
                    "most: %s %.2f MiB\n",
                    transient, allClipBytes / kMiB, kTransientGoalMiB, largest.c_str(), largestMiB);
    }
}
BENCHMARK(BM_SynthesisPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
