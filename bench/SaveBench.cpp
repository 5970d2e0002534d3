#include <benchmark/benchmark.h>

#include <string>

#include "backend/NativeFileStore.h"
#include "engine/WriteBehindFileStore.h"
#include "game/data/Paths.h"
#include "game/data/SaveChallenge.h"
#include "game/data/SaveItem.h"
#include "game/data/SaveIventory.h"
#include "game/data/SaveKnife.h"
#include "game/data/SaveLevel.h"
#include "game/data/SaveSystem.h"
#include "support/TempDir.h"

namespace {

// Record sizes of the shipped content.
constexpr int kKnives = 140;
constexpr int kPowerUps = 6;
constexpr int kChallenges = 4;

SaveIventory Inventory(int apples) {
    SaveIventory s;
    s.countApple = apples;
    s.countDola = 2;
    s.idKnifeSelect = 17;
    return s;
}

// Five files as a player's folder holds them after a while, each with its previous copy.
void WriteAllFiles(SaveSystem& saves, const Paths& paths) {
    SaveKnife knife;
    for (int i = 0; i < kKnives; ++i) {
        knife.unlock.push_back(i % 3 == 0);
        knife.cost.push_back(100 + 10 * i);
    }
    SaveItem items;
    for (int i = 0; i < kPowerUps; ++i) {
        items.owenRate.push_back(10 + i);
        items.unlock.push_back(true);
    }
    SaveChallenge challenge;
    for (int i = 0; i < kChallenges; ++i) {
        challenge.levelBoss.push_back(i);
        challenge.idUnlock.push_back(i / 2);
        challenge.levelUnlock.push_back(3 + i);
    }
    SaveLevel level;
    level.curentExp = 37.5f;
    level.level = 12;
    level.baseLevel = 0;
    level.expNextLevel = 420.0f;
    for (int round = 0; round < 2; ++round) {
        saves.SaveData(knife, paths.knife);
        saves.SaveData(items, paths.items);
        saves.SaveData(challenge, paths.challenge);
        saves.SaveData(Inventory(100 + round), paths.iventory);
        saves.SaveData(level, paths.level);
        knife.cost[0] += 1;
        items.owenRate[0] += 1;
        challenge.levelBoss[0] += 1;
        level.level += 1;
    }
}

}  // namespace

// The save every apple triggers: the previous copy kept, then the file replaced, each
// written durably (flushed to the disk and the folder synced).
static void BM_InventorySave(benchmark::State& state) {
    testsupport::TempDir dir;
    backend::NativeFileStore disk;
    SaveSystem saves(disk);
    const std::string path = Paths::For(dir.path()).iventory;
    saves.SaveData(Inventory(0), path);
    int apples = 0;
    for (auto _ : state) benchmark::DoNotOptimize(saves.SaveData(Inventory(++apples), path));
}
BENCHMARK(BM_InventorySave)->Unit(benchmark::kMillisecond);

// The same save as the game thread pays for it: the files go to the disk on the save
// writer's thread. Half the saves find the writer idle (the file read back from the disk),
// half find the previous save still gathering (answered from memory).
static void BM_InventorySaveOnGameThread(benchmark::State& state) {
    testsupport::TempDir dir;
    backend::NativeFileStore disk;
    engine::WriteBehindFileStore files(disk);
    SaveSystem saves(files);
    const std::string path = Paths::For(dir.path()).iventory;
    saves.SaveData(Inventory(0), path);
    int apples = 0;
    for (auto _ : state) {
        if (apples % 2 == 0) {
            state.PauseTiming();
            files.Flush();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(saves.SaveData(Inventory(++apples), path));
    }
}
BENCHMARK(BM_InventorySaveOnGameThread)->Unit(benchmark::kMicrosecond);

// What the game reads from the save files when it starts: all five, as the loaders do.
static void BM_StartUpLoad(benchmark::State& state) {
    testsupport::TempDir dir;
    backend::NativeFileStore disk;
    SaveSystem saves(disk);
    const Paths paths = Paths::For(dir.path());
    WriteAllFiles(saves, paths);
    for (auto _ : state) {
        bool all = saves.HasData(paths.knife) && saves.LoadData<SaveKnife>(paths.knife).has_value();
        all &= saves.HasData(paths.items) && saves.LoadData<SaveItem>(paths.items).has_value();
        all &= saves.HasData(paths.challenge) && saves.LoadData<SaveChallenge>(paths.challenge).has_value();
        all &= saves.HasData(paths.iventory) && saves.LoadData<SaveIventory>(paths.iventory).has_value();
        all &= saves.HasData(paths.level) && saves.LoadData<SaveLevel>(paths.level).has_value();
        if (!all) state.SkipWithError("a save file did not load");
        benchmark::DoNotOptimize(all);
    }
}
BENCHMARK(BM_StartUpLoad)->Unit(benchmark::kMicrosecond);
