#pragma once
#include <condition_variable>
#include <initializer_list>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/FileStore.h"

namespace engine {

// The one save writer: a FileStore that hands whole-file writes to a thread of its own,
// so that the game thread never waits for a disk.
//
// - WriteAtomic only records the new content and returns; the writer thread replaces the
//   file through the wrapped store (with its durability: temporary file, fsync, rename,
//   fsync the folder). A burst of writes to one file while a write is under way or
//   waiting collapses into one: the last content wins.
// - Reads see every write at once: Exists and Read answer from the waiting or in-flight
//   content before they look at the disk, so load-and-compare code (the save system's
//   previous copies) works as if the writes were done. A file read or written once is
//   answered from memory afterwards too: with the writer renaming files in the same
//   folder, even a read from the page cache can wait on the folder for a tenth of a
//   millisecond. NOTE: so while the game runs it must be the only writer of its folder; a
//   file changed by hand meanwhile is replaced at the next save without being looked at.
// - Delete, Rename, CreateDirectories and List first wait for every pending write, so
//   they act on the files as the game last wrote them. They are rare (damaged files, a
//   reset, start-up).
// - Flush waits until every write handed over so far has reached the disk. The engine
//   calls it when the app is paused or quits; the destructor flushes as well.
// - A failed write keeps the previous file (the wrapped store's promise) and is reported
//   in the log on the game thread at its next call, naming the file; the next write of
//   that file tries again.
// - The writer lets a change wait kGather before writing it, so that a burst (a run of
//   points past the best score, apples cut in a row) reaches the disk once. A kill loses
//   at most that long of changes; every file stays a whole old or new record.
//
// Without threads (see engine/Threads.h) the host plays the writer: writes wait, as they
// would for the thread, until it calls WriteWaiting between frames (or a Flush, a List or
// another call that needs the disk up to date), so a tick never pays for a disk.
class WriteBehindFileStore : public FileStore {
public:
    static constexpr std::chrono::milliseconds kGather{250};

    // `disk` does the real work and must outlive this store.
    explicit WriteBehindFileStore(FileStore& disk);
    ~WriteBehindFileStore() override;
    WriteBehindFileStore(const WriteBehindFileStore&) = delete;
    WriteBehindFileStore& operator=(const WriteBehindFileStore&) = delete;

    bool Exists(const std::string& path) const override;
    bool Delete(const std::string& path, std::string* error) override;
    std::optional<std::string> Read(const std::string& path, std::string* error) const override;
    // Always true once the content is taken: a failure shows up later, in the log.
    bool WriteAtomic(const std::string& path, std::string_view data, std::string* error) override;
    bool Rename(const std::string& from, const std::string& to, std::string* error) override;
    bool CreateDirectories(const std::string& path, std::string* error) override;
    std::vector<std::string> List(const std::string& dir) const override;
    void Flush() override;
    // Without threads: writes out what is waiting, on the calling thread. With a writer
    // thread it has nothing to do.
    void WriteWaiting();

    // Files replaced on the disk so far (a burst counts once): for tests and benchmarks.
    unsigned long long DiskWrites() const;

private:
    void WriterLoop();
    // Blocks until nothing is waiting or in flight. Needs `lock` held on mutex_.
    void WaitIdle(std::unique_lock<std::mutex>& lock) const;
    // Writes out everything waiting, one file after another. Needs mutex_ held, and only
    // one thread at a time writing (the writer thread, or the only thread).
    void WriteAll(std::unique_lock<std::mutex>& lock) const;
    // Waits for the writer, then drops what is known of `paths`: the disk is about to
    // change there behind the writer.
    void Forget(std::initializer_list<std::string> paths);
    // Logs the failures the writer thread met since the last call (game thread only).
    void ReportFailures() const;
    // The content the game last wrote to `path` (on the disk or not yet) or last read
    // there, or null when only the disk knows. Needs mutex_ held.
    const std::string* Latest(const std::string& path) const;

    FileStore& disk_;
    mutable std::mutex mutex_;
    mutable std::condition_variable wake_;   // the writer: work arrived, or stop
    mutable std::condition_variable idle_;   // the game: the writer ran out of work
    mutable std::map<std::string, std::string> waiting_;  // path -> newest content not yet taken
    mutable std::string inFlightPath_, inFlightData_;
    // path -> what the disk holds there, as last written or read; bounded by the files the
    // game uses (a few small ones).
    mutable std::map<std::string, std::string> known_;
    mutable bool busy_ = false;
    bool stop_ = false;
    mutable bool hurry_ = false;  // a flush is waiting: no gathering
    mutable std::vector<std::string> failures_;
    mutable unsigned long long diskWrites_ = 0;
    std::thread writer_;
};

}  // namespace engine
