// The save writer: the game hands over whole files and goes on; a thread of its own puts
// them on the disk, a burst collapsing into its last write.
#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "backend/NativeFileStore.h"
#include "engine/Log.h"
#include "engine/WriteBehindFileStore.h"
#include "game/data/GameManager.h"
#include "game/data/Paths.h"
#include "support/FailingFileStore.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

using testsupport::TempDir;

std::string OnDisk(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A real disk whose writes wait at a gate the test opens: a disk as slow as it likes.
class GatedDisk : public backend::NativeFileStore {
public:
    bool WriteAtomic(const std::string& path, std::string_view data, std::string* error) override {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return open_; });
        ++writes_[path];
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
        return writes_[path];
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    std::map<std::string, int> writes_;
};

TEST(WriteBehindFileStoreTest, WritesNeverWaitForTheDiskAndCollapseToTheLast) {
    TempDir dir;
    GatedDisk disk;
    const std::string path = dir.File("iventory.fun");
    engine::WriteBehindFileStore store(disk);
    // Whatever reaches the writer sticks at the closed gate; the game goes on.
    for (int n = 0; n <= 100; ++n) ASSERT_TRUE(store.WriteAtomic(path, "apples " + std::to_string(n), nullptr));
    EXPECT_TRUE(store.Exists(path)) << "reads see the writes before the disk does";
    EXPECT_EQ(store.Read(path, nullptr), "apples 100");
    EXPECT_FALSE(std::filesystem::exists(path)) << "nothing reached the disk yet";

    disk.Open();
    store.Flush();
    EXPECT_EQ(OnDisk(path), "apples 100");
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
    ASSERT_TRUE(store.Rename(a, b, nullptr));
    EXPECT_EQ(OnDisk(b), "second");
    EXPECT_FALSE(store.Exists(a)) << "a moved file is gone, and no late write brings it back";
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
    engine::Log::ClearHistory();
    disk.FailWrites(testsupport::FailingFileStore::Failure::DiskFull);
    store.WriteAtomic(path, "lost for now", nullptr);
    store.Flush();
    ASSERT_FALSE(engine::Log::History().empty());
    const std::string line = engine::Log::History().back();
    EXPECT_NE(line.find("Could not save " + path), std::string::npos) << line;
    EXPECT_NE(line.find("No space left on device"), std::string::npos) << line;

    disk.FailWrites(testsupport::FailingFileStore::Failure::None);
    store.WriteAtomic(path, "kept", nullptr);
    store.Flush();
    EXPECT_EQ(OnDisk(path), "kept");
}

TEST(WriteBehindFileStoreTest, TheGameFlushesWhenPausedAndWhenItQuits) {
    TempDir dir;
    testsupport::GameHarness h(1, dir.path());
    h.Run(1);
    const std::string inventory = Paths::For(dir.path()).iventory;
    auto onDisk = [&] { return OnDisk(inventory).find("\"countApple\":" + std::to_string(GameManager::ins->countApple)); };

    GameManager::ins->AddApple(7);
    h.host().PauseAt(h.host().nextTick());
    h.Run(1);
    EXPECT_NE(onDisk(), std::string::npos) << "on the disk when the app goes to the background";

    h.host().ResumeAt(h.host().nextTick());
    h.Run(1);
    GameManager::ins->AddApple(5);
    h.host().QuitAt(h.host().nextTick());
    h.Run(1);
    EXPECT_NE(onDisk(), std::string::npos) << "on the disk when the app quits";
}

}  // namespace
