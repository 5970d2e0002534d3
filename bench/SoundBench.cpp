#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "game/audio/SoundName.h"
#include "game/audio/SoundSynth.h"

namespace {

// Heap bytes in use while a measurement runs, and their peak. The counting is switched on
// only around synthesis, so the other benchmarks in this program pay one relaxed load per
// allocation.
std::atomic<bool> gCounting{false};
std::atomic<long long> gLiveBytes{0};
std::atomic<long long> gPeakBytes{0};

void Count(void* p, bool allocated) {
    if (!p || !gCounting.load(std::memory_order_relaxed)) return;
    const long long bytes = static_cast<long long>(malloc_usable_size(p));
    const long long live = gLiveBytes.fetch_add(allocated ? bytes : -bytes, std::memory_order_relaxed) +
                           (allocated ? bytes : -bytes);
    long long peak = gPeakBytes.load(std::memory_order_relaxed);
    while (live > peak && !gPeakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
}

constexpr double kMiB = 1024.0 * 1024.0;
// Above the finished clips themselves, synthesis should hold no more than this at once.
constexpr double kTransientGoalMiB = 3.0;

}  // namespace

void* operator new(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    Count(p, true);
    return p;
}
void operator delete(void* p) noexcept {
    Count(p, false);
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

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
// pays it on top of everything else alive at that moment.
static void BM_SynthesisPeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        gLiveBytes = 0;
        gPeakBytes = 0;
        gCounting = true;
        auto clips = SoundSynth::SynthesizeAll();
        gCounting = false;
        double clipBytes = 0.0;
        for (const auto& clip : clips) clipBytes += double(clip->samples.capacity() * sizeof(clip->samples[0]));
        const double transient = (double(gPeakBytes.load()) - clipBytes) / kMiB;
        state.counters["clips_mib"] = clipBytes / kMiB;
        state.counters["peak_mib"] = double(gPeakBytes.load()) / kMiB;
        state.counters["transient_mib"] = transient;
        state.counters["goal_mib"] = kTransientGoalMiB;
        std::printf("peak synthesis memory %.2f MiB above %.2f MiB of finished clips (goal <= %.1f MiB)\n", transient,
                    clipBytes / kMiB, kTransientGoalMiB);
    }
}
BENCHMARK(BM_SynthesisPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
