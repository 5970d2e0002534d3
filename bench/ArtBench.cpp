#include <benchmark/benchmark.h>

#include "game/art/ArtLibrary.h"
#include "game/art/KnifeDesign.h"
#include "game/art/KnifePainter.h"
#include "game/art/NoiseField.h"
#include "game/art/TargetBreaker.h"
#include "game/art/TargetSkins.h"

// Making the library declares every sprite and paints none: what start-up pays.
static void BM_DeclareArtLibrary(benchmark::State& state) {
    for (auto _ : state) {
        art::ArtLibrary library;
        benchmark::DoNotOptimize(library.Size());
    }
}
BENCHMARK(BM_DeclareArtLibrary)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every sprite painted once, one after another on this thread (as a worker would, were
// each asked for in turn), with the cache's budget letting go of the oldest.
static void BM_PaintEverySprite(benchmark::State& state) {
    for (auto _ : state) {
        art::ArtLibrary library;
        for (const std::string& name : library.Names()) benchmark::DoNotOptimize(library.Find(name)->Pixels());
        state.counters["resident_mib"] = double(library.cache().residentBytes()) / double(1 << 20);
        state.counters["groups_painted"] = double(library.cache().paintCount());
    }
}
BENCHMARK(BM_PaintEverySprite)->Unit(benchmark::kMillisecond)->UseRealTime();

// One skin on one thread: the painting, then its shadow and break pieces. Skins 0 and 38
// (wood grain everywhere) are the slowest, 17 (clock) one of the quickest.
static void BM_PaintTargetSkin(benchmark::State& state) {
    art::NoiseField::Shared();
    int skin = int(state.range(0));
    for (auto _ : state) {
        art::Canvas target = art::TargetSkins::Paint(skin);
        benchmark::DoNotOptimize(target.ToImage().rgba.data());
    }
}
BENCHMARK(BM_PaintTargetSkin)->Arg(0)->Arg(17)->Arg(38)->Unit(benchmark::kMillisecond);

static void BM_TargetShadowAndPieces(benchmark::State& state) {
    engine::Image target = art::TargetSkins::Paint(9).ToImage();
    for (auto _ : state) {
        engine::Image halfSkin = art::TargetBreaker::HalfSkin(target);
        benchmark::DoNotOptimize(art::TargetSkins::Shadow(halfSkin).rgba.data());
        for (int n = 1; n <= art::TargetBreaker::kAnimationCount; ++n) {
            for (const engine::Image& piece : art::TargetBreaker::Cut(halfSkin, art::TargetBreaker::Pattern(n))) {
                benchmark::DoNotOptimize(piece.rgba.data());
            }
        }
    }
}
BENCHMARK(BM_TargetShadowAndPieces)->Unit(benchmark::kMillisecond);

// All 140 knives and their shadows on one thread.
static void BM_RenderAllKnives(benchmark::State& state) {
    art::NoiseField::Shared();
    for (auto _ : state) {
        for (int id = 0; id < art::ArtLibrary::kKnifeCount; ++id) {
            art::Canvas knife = art::KnifePainter::Render(art::KnifeDesign::ForId(id));
            benchmark::DoNotOptimize(knife.ToImage().rgba.data());
            benchmark::DoNotOptimize(art::KnifePainter::Shadow(knife).ToImage().rgba.data());
        }
    }
}
BENCHMARK(BM_RenderAllKnives)->Unit(benchmark::kMillisecond);
