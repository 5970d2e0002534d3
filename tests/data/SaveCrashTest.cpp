// A crash at any moment loses at most the save being written: a child process saves in a
// loop and is killed without warning, again and again; after each kill every file holds a
// complete record, the one before the interrupted save or the one it was writing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "backend/NativeFileStore.h"
#include "game/data/SaveIventory.h"
#include "game/data/SaveKnife.h"
#include "game/data/SaveSystem.h"
#include "support/KillableChild.h"
#include "support/TempDir.h"

namespace {

constexpr int kKills = 20;
constexpr int kKnives = 140;
// The kill comes within this many steps of saving after the child's first save starts, so
// that it lands anywhere in a step, on any disk; but never later than the cap, to keep the
// test short on a slow disk.
constexpr int kStepsBeforeKill = 3;
constexpr int kLongestWaitMicroseconds = 100000;

// Every field follows from `n`, so a record mixed from two saves shows.
SaveIventory InventoryAt(int n) {
    SaveIventory s;
    s.countApple = n;
    s.countDola = n % 4;
    s.idKnifeSelect = n % 7;
    return s;
}

SaveKnife KnivesAt(int n) {
    SaveKnife s;
    for (int i = 0; i < kKnives; ++i) {
        s.unlock.push_back((n + i) % 2 == 0);
        s.cost.push_back(n * 1000 + i);
    }
    return s;
}

// The step a knife record was written at, or -1 when it is not one KnivesAt made.
int StepOf(const SaveKnife& s) {
    if (s.cost.size() != kKnives || s.unlock.size() != kKnives) return -1;
    int n = s.cost[0] / 1000;
    for (int i = 0; i < kKnives; ++i)
        if (s.cost[i] != n * 1000 + i || s.unlock[i] != ((n + i) % 2 == 0)) return -1;
    return n;
}

int StepOf(const SaveIventory& s) {
    int n = s.countApple;
    return s.countDola == n % 4 && s.idKnifeSelect == n % 7 ? n : -1;
}

// One save the child is about to make.
struct Announce {
    int file;  // 0 inventory, 1 knives
    int step;
};

// The child: carries on from what is on disk, tells the test of each save before making
// it, and saves until it is killed.
void SaveUntilKilled(const std::string& dir) {
    backend::NativeFileStore disk;
    SaveSystem saves(disk);
    const std::string inventory = dir + "/iventory.fun";
    const std::string knife = dir + "/knife.fun";
    int step = 0;
    if (saves.HasData(inventory))
        if (auto s = saves.LoadData<SaveIventory>(inventory)) step = s->countApple;
    for (;;) {
        ++step;
        Announce a{0, step};
        if (!testsupport::KillableChild::Tell(&a, sizeof a)) return;
        saves.SaveData(InventoryAt(step), inventory);
        a.file = 1;
        if (!testsupport::KillableChild::Tell(&a, sizeof a)) return;
        saves.SaveData(KnivesAt(step), knife);
    }
}

#ifdef _WIN32
// The child's side of the test below, in a copy of this test program of its own (Windows
// cannot fork): skipped unless that copy is started for it.
TEST(SaveCrashTest, DISABLED_SaverUntilKilled) {
    const char* dir = std::getenv("WHIRLWOOD_TEST_SAVE_DIR");
    if (!dir) GTEST_SKIP() << "only as the child of AKillAtAnyMomentLeavesTheOldOrTheNewRecordComplete";
    SaveUntilKilled(dir);
}
#endif

// A child process that saves into `dir` until it is killed without warning.
testsupport::KillableChild::Plan SaverIn(const std::string& dir) {
    return {[dir] { SaveUntilKilled(dir); },
            "SaveCrashTest.DISABLED_SaverUntilKilled",
            {{"WHIRLWOOD_TEST_SAVE_DIR", dir}},
            true};
}

// How long one step of the child (both saves) takes on this disk.
int StepMicroseconds() {
    testsupport::TempDir scratch;
    backend::NativeFileStore disk;
    SaveSystem saves(disk);
    auto start = std::chrono::steady_clock::now();
    for (int step = 1; step <= 3; ++step) {
        saves.SaveData(InventoryAt(step), scratch.File("iventory.fun"));
        saves.SaveData(KnivesAt(step), scratch.File("knife.fun"));
    }
    auto spent = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    return std::max(1, int(spent.count() / 3));
}

// The step in the file at `path` as the real loader reads it: 0 before the first save, -1
// when the loader gives nothing. A bad file would be moved aside, which the test looks for
// after every kill.
template <class T>
int StepIn(const std::string& path) {
    backend::NativeFileStore disk;
    SaveSystem saves(disk);
    if (!saves.HasData(path)) return 0;
    auto record = saves.LoadData<T>(path);
    return record ? StepOf(*record) : -1;
}

bool AnyMovedAside(const std::string& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().string().find(".corrupt") != std::string::npos) return true;
    return false;
}

TEST(SaveCrashTest, AKillAtAnyMomentLeavesTheOldOrTheNewRecordComplete) {
    testsupport::TempDir dir;
    const std::string inventory = dir.File("iventory.fun");
    const std::string knife = dir.File("knife.fun");
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> wait(0, std::min(kLongestWaitMicroseconds, kStepsBeforeKill * StepMicroseconds()));

    const std::string paths[2] = {inventory, knife};
    // Per file, the steps it has held in order, 0 standing for "no file yet".
    std::vector<int> held[2] = {{0}, {0}};
    for (int kill = 0; kill < kKills; ++kill) {
        testsupport::KillableChild child(SaverIn(dir.path()));
        ASSERT_TRUE(child.started());
        std::vector<int> announced[2];
        Announce a{};
        ASSERT_TRUE(child.Hear(&a, sizeof a)) << "the child started saving";
        announced[a.file].push_back(a.step);
        std::this_thread::sleep_for(std::chrono::microseconds(wait(random)));
        ASSERT_TRUE(child.Kill()) << "the child was still saving when killed";
        while (child.Hear(&a, sizeof a)) announced[a.file].push_back(a.step);

        for (int f = 0; f < 2; ++f) {
            SCOPED_TRACE("kill " + std::to_string(kill) + ", " + paths[f]);
            // Every announced save but the last one finished; the last one may or may not have.
            if (!announced[f].empty()) held[f].insert(held[f].end(), announced[f].begin(), announced[f].end() - 1);
            const int step = f == 0 ? StepIn<SaveIventory>(paths[f]) : StepIn<SaveKnife>(paths[f]);
            if (!announced[f].empty() && step == announced[f].back()) held[f].push_back(step);
            EXPECT_EQ(step, held[f].back()) << "the old or the new record, complete";
            // The previous copy is written before the file is replaced: it holds the record
            // before, or, when the kill came between the two writes, the file's own.
            if (held[f].size() >= 2) {
                const std::string backup = SaveSystem::BackupPath(paths[f]);
                const int backupStep = f == 0 ? StepIn<SaveIventory>(backup) : StepIn<SaveKnife>(backup);
                EXPECT_TRUE(backupStep == held[f].end()[-2] || backupStep == held[f].back())
                    << backup << " holds " << backupStep;
            }
        }
        EXPECT_FALSE(AnyMovedAside(dir.path())) << "every file read as a good record";
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GE(held[0].back(), 2) << "some kills came after whole saves";
}

}  // namespace
