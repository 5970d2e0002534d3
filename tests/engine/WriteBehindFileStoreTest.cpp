// The save writer: the game hands over whole files and goes on; a thread of its own puts
// them on the disk, a burst collapsing into its last write.
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "backend/NativeFileStore.h"
#include "engine/Log.h"
#include "engine/SaveStatus.h"
#include "engine/WriteBehindFileStore.h"
#include "support/FailingFileStore.h"
#include "support/TempDir.h"

namespace {

using testsupport::TempDir;

// Reads the file directly, past the store under test, so it shows what has really reached the
// disk. A missing file reads as an empty string, just like an empty one.
std::string OnDisk(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A real disk whose writes wait at a gate the test opens: a disk as slow as it likes.
class GatedDisk : public backend::NativeFileStore {
public:
    // The store's writer calls this, while the test thread calls Open and WritesOf. A write is
    // counted once it is through the gate, so one still waiting there is not in the count.
    bool WriteAtomic(const std::string& path, std::string_view data, std::string* error) override {
        std::unique_lock<std::mutex> lock(mutex_);
        // The condition is checked before sleeping and after each wake-up, so a gate opened before
        // the writer arrives does not leave it waiting for a signal already gone.
        changed_.wait(lock, [this] { return open_; });
        ++writes_[path];
        // The lock covers the gate and the count, not the disk work, so WritesOf need not wait for
        // a slow write to end.
        lock.unlock();
        return backend::NativeFileStore::WriteAtomic(path, data, error);
    }
    void Open() {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    int WritesOf(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        // Indexing adds a zero entry for a path never written, which is why this method cannot be
        // const.
        return writes_[path];
    }

private:
    // Guards open_ and writes_, which the test thread and the writer share.
    std::mutex mutex_;
    std::condition_variable changed_;
    // Goes from false to true once and stays there; later writes pass straight through.
    bool open_ = false;
    std::map<std::string, int> writes_;
};

TEST(WriteBehindFileStoreTest, WritesNeverWaitForTheDiskAndCollapseToTheLast) {
    TempDir dir;
    GatedDisk disk;
    const std::string path = dir.File("iventory.fun");
    // Declared after the disk and the folder, so it is destroyed before both and never outlives
    // the disk it refers to.
    engine::WriteBehindFileStore store(disk);
    // Whatever reaches the writer sticks at the closed gate; the game goes on.
    for (int n = 0; n <= 100; ++n) ASSERT_TRUE(store.WriteAtomic(path, "apples " + std::to_string(n), nullptr));
    EXPECT_TRUE(store.Exists(path)) << "reads see the writes before the disk does";
    EXPECT_EQ(store.Read(path, nullptr), "apples 100");
    EXPECT_FALSE(std::filesystem::exists(path)) << "nothing reached the disk yet";

    disk.Open();
    // Must come after Open: Flush waits for the writes to land, and with the gate closed none
    // could.
    store.Flush();
    EXPECT_EQ(OnDisk(path), "apples 100");
    // For example, the writer may take "apples 0" and stick at the gate while the other hundred
    // collapse into "apples 100": two writes. If it first wakes after the loop, there is one.
    EXPECT_LE(disk.WritesOf(path), 2) << "a burst is written once (plus one already in flight)";
    EXPECT_EQ(store.Read(path, nullptr), "apples 100");
}

TEST(WriteBehindFileStoreTest, RenameAndDeleteActOnTheFilesAsLastWritten) {
    TempDir dir;
    backend::NativeFileStore disk;
    engine::WriteBehindFileStore store(disk);
    const std::string a = dir.File("knife.fun"), b = dir.File("knife.fun.corrupt");
    store.WriteAtomic(a, "first", nullptr);
    store.WriteAtomic(a, "second", nullptr);
    // No Flush comes before this, so the rename itself has to deal with the pending "second"; the
    // next line looks at the disk at once.
    ASSERT_TRUE(store.Rename(a, b, nullptr));
    EXPECT_EQ(OnDisk(b), "second");
    EXPECT_FALSE(store.Exists(a)) << "a moved file is gone, and no late write brings it back";
    // Gives a leftover write of the old name its chance to land before the check that the file is
    // absent.
    store.Flush();
    EXPECT_FALSE(std::filesystem::exists(a));

    store.WriteAtomic(a, "third", nullptr);
    ASSERT_TRUE(store.Delete(a, nullptr));
    store.Flush();
    EXPECT_FALSE(std::filesystem::exists(a)) << "a delete is not undone by the write before it";
}

TEST(WriteBehindFileStoreTest, AFailedWriteIsLoggedOnTheGameThreadAndTheNextOneRetries) {
    TempDir dir;
    backend::NativeFileStore real;
    testsupport::FailingFileStore disk(real);
    engine::WriteBehindFileStore store(disk);
    const std::string path = dir.File("items.fun");
    // The log history is shared by the whole process, so lines from earlier tests are dropped
    // first.
    engine::Log::ClearHistory();
    disk.FailWrites(testsupport::FailingFileStore::Failure::DiskFull);
    store.WriteAtomic(path, "lost for now", nullptr);
    store.Flush();
    // Stops the test here if nothing was logged, since back() on an empty history is undefined.
    ASSERT_FALSE(engine::Log::History().empty());
    const std::string line = engine::Log::History().back();
    EXPECT_NE(line.find("Could not save " + path), std::string::npos) << line;
    EXPECT_NE(line.find("No space left on device"), std::string::npos) << line;

    disk.FailWrites(testsupport::FailingFileStore::Failure::None);
    store.WriteAtomic(path, "kept", nullptr);
    store.Flush();
    EXPECT_EQ(OnDisk(path), "kept");
}

// A disk that notes the order files reach it and, like a game cutting apples in a row,
// hands `busy` over again while each write of it is under way.
class BusyDisk : public backend::NativeFileStore {
public:
    // Set after construction, because the store needs the disk first and the disk then needs the
    // store.
    engine::WriteBehindFileStore* store = nullptr;
    std::string busy;
    int rewrites = 0;
    std::vector<std::string> order;
    bool WriteAtomic(const std::string& path, std::string_view data, std::string* error) override {
        order.push_back(path);
        // The old count is tested and the lowered one written: starting at 20, the texts run from
        // "again 19" down to "again 0". The count drops for the busy path alone. As this calls the
        // store from inside its own disk write, the store must not hold a lock there that its
        // WriteAtomic needs.
        if (path == busy && rewrites-- > 0) store->WriteAtomic(path, "again " + std::to_string(rewrites), nullptr);
        return backend::NativeFileStore::WriteAtomic(path, data, error);
    }
};

TEST(WriteBehindFileStoreTest, EachPassWritesInChangeOrderAndNothingWaitsBehindABusyFile) {
    TempDir dir;
    BusyDisk disk;
    engine::WriteBehindFileStore store(disk);
    disk.store = &store;
    const std::string knife = dir.File("knife.fun"), inventory = dir.File("iventory.fun"),
                      prefs = dir.File("prefs.txt");
    disk.busy = inventory;
    disk.rewrites = 20;
    // A purchase: the reward's file, then the price's; the preferences change after both.
    store.WriteAtomic(knife, "owned", nullptr);
    store.WriteAtomic(inventory, "paid", nullptr);
    store.WriteAtomic(prefs, "best", nullptr);
    // Has to outlast the changes made during the flush itself: "paid" and then twenty rewrites,
    // ending with "again 0".
    store.Flush();
    ASSERT_GE(disk.order.size(), 3u);
    EXPECT_EQ(disk.order[0], knife) << "the reward reaches the disk before its price";
    EXPECT_EQ(disk.order[1], inventory);
    EXPECT_EQ(disk.order[2], prefs) << "a file changed again and again does not hold the others back";
    EXPECT_EQ(OnDisk(inventory), "again 0");
    EXPECT_EQ(OnDisk(prefs), "best");
}

TEST(WriteBehindFileStoreTest, ADataFolderRemovedWhileTheGameRunsComesBackWhole) {
    TempDir dir;
    const std::string folder = dir.File("data");
    std::filesystem::create_directories(folder);
    const std::string prefs = folder + "/prefs.txt", challenge = folder + "/challenge.fun",
                      inventory = folder + "/iventory.fun";
    // Written behind the store's back, so the store learns of this content through the Read below
    // and could not restore it otherwise.
    std::ofstream(prefs, std::ios::binary) << "HighScore=12\n";
    backend::NativeFileStore disk;
    engine::WriteBehindFileStore store(disk);
    ASSERT_TRUE(store.Read(prefs, nullptr)) << "read at start, never written since";
    store.WriteAtomic(challenge, "beaten", nullptr);
    store.WriteAtomic(inventory, "apples 1", nullptr);
    store.Flush();
    engine::Log::ClearHistory();

    // Done after a Flush, so no write is pending. The inventory alone changes afterwards, and its
    // write is what meets the missing folder.
    std::filesystem::remove_all(folder);
    store.WriteAtomic(inventory, "apples 2", nullptr);
    store.Flush();
    EXPECT_EQ(OnDisk(inventory), "apples 2");
    EXPECT_EQ(OnDisk(challenge), "beaten") << "files that did not change come back too";
    EXPECT_EQ(OnDisk(prefs), "HighScore=12\n");
    bool told = false;
    for (const std::string& line : engine::Log::History()) {
        // That wording would be untrue here, as the previous files went with the folder.
        EXPECT_EQ(line.find("previous file is kept"), std::string::npos) << line;
        told = told || line.find("was removed") != std::string::npos;
    }
    EXPECT_TRUE(told) << "the log says what happened";
}

TEST(WriteBehindFileStoreTest, SavesThatKeepFailingSayItOnceShowTheNoticeAndRetryByThemselves) {
    TempDir dir;
    backend::NativeFileStore real;
    testsupport::FailingFileStore disk(real);
    engine::WriteBehindFileStore store(disk);
    const std::string path = dir.File("iventory.fun");
    engine::Log::ClearHistory();
    disk.FailWrites(testsupport::FailingFileStore::Failure::DiskFull);
    for (int n = 0; n < 30; ++n) {
        store.WriteAtomic(path, "apples " + std::to_string(n), nullptr);
        store.WriteAtomic(dir.File("knife.fun"), "knives " + std::to_string(n), nullptr);
        // Flushing in each round makes the failure happen again and again; without it the thirty
        // rounds could collapse into a single attempt.
        store.Flush();
    }
    // Counts over the whole history since it was cleared, so later results include earlier lines:
    // the 2 below is one for the full disk and one for the permission.
    auto linesWith = [](const std::string& text) {
        return std::count_if(engine::Log::History().begin(), engine::Log::History().end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_EQ(linesWith("Could not save"), 1) << "one line per kind of failure, not per attempt";
    EXPECT_EQ(engine::SaveStatus::Notice(), "Progress can't be saved: disk full");
    EXPECT_EQ(store.Read(path, nullptr), "apples 29") << "the progress stays in memory";

    disk.FailWrites(testsupport::FailingFileStore::Failure::NoPermission);
    store.WriteAtomic(path, "apples 30", nullptr);
    store.Flush();
    EXPECT_EQ(linesWith("Could not save"), 2) << "a new kind of failure is told";
    EXPECT_EQ(engine::SaveStatus::Notice(), "Progress can't be saved: no permission");

    disk.FailWrites(testsupport::FailingFileStore::Failure::None);
    store.Flush();  // no new change: what failed is tried again
    EXPECT_EQ(OnDisk(path), "apples 30");
    // This file was last handed over in round 29, while the disk was full, so its content comes
    // from the retry.
    EXPECT_EQ(OnDisk(dir.File("knife.fun")), "knives 29");
    EXPECT_EQ(engine::SaveStatus::Notice(), "") << "the notice goes once saving works";
    EXPECT_EQ(linesWith("Saving works again"), 1);
}

}  // namespace
