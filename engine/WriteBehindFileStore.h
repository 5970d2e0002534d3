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
// - Each pass writes everything waiting at its start, in the order of each file's latest
//   change: a change that spans files (a reward, then its price) reaches the disk in the
//   order the game made it, so a kill between the two leaves the reward, never the price
//   alone. A change waits at most kGather (plus the pass before it) before it goes out.
// - A failed write keeps the file's latest content in memory and tries again (about every
//   kRetryEvery, and at every flush); one log line per kind of failure ("disk full") until
//   a pass writes everything again, and SaveStatus tells the player.
// - A data folder removed while the game runs is made again, and every file the game knows
//   goes back with its latest state, changed since or not.
//
// Without threads (see engine/Threads.h) the host plays the writer: writes wait, as they
// would for the thread, until it calls WriteWaiting between frames (or a Flush, a List or
// another call that needs the disk up to date), so a tick never pays for a disk.
class WriteBehindFileStore : public FileStore {
public:
    static constexpr std::chrono::milliseconds kGather{250};
    static constexpr std::chrono::milliseconds kRetryEvery{1000};

    // `disk` does the real work and must outlive this store.
    explicit WriteBehindFileStore(FileStore& disk);
    ~WriteBehindFileStore() override;
    WriteBehindFileStore(const WriteBehindFileStore&) = delete;
    WriteBehindFileStore& operator=(const WriteBehindFileStore&) = delete;

    bool Exists(const std::string& path) const override;
    Entry KindOf(const std::string& path) const override;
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
    using Clock = std::chrono::steady_clock;
    struct Change {
        std::string data;
        unsigned long long order = 0;  // when it was made, among all files
        Clock::time_point since;       // the oldest change of this file not yet on the disk
    };
    struct Note {
        bool error;
        std::string line;
    };

    void WriterLoop();
    // Blocks until nothing is waiting or in flight; failed writes get one more try. Needs
    // `lock` held on mutex_.
    void WaitIdle(std::unique_lock<std::mutex>& lock) const;
    // One pass: writes out everything waiting, in change order. Needs mutex_ held, and only
    // one thread at a time writing (the writer thread, or the only thread).
    void WriteAll(std::unique_lock<std::mutex>& lock) const;
    // Writes one file of the pass with mutex_ released; false when the disk refused.
    bool WriteOne(std::unique_lock<std::mutex>& lock, const std::string& path, const std::string& data) const;
    // After a refused write: makes a vanished folder again (and queues every known file of
    // it), or records the failure for a later try.
    void Refused(const std::string& path, const Change& change, const std::string& error) const;
    // Puts the failed writes back in line, due at once.
    void RetryFailed() const;
    // Waits for the writer, then drops what is known of `paths`: the disk is about to
    // change there behind the writer.
    void Forget(std::initializer_list<std::string> paths);
    // Logs what the writer thread met since the last call (game thread only).
    void ReportFailures() const;
    // The content the game last wrote to `path` (on the disk or not yet) or last read
    // there, or null when only the disk knows. Needs mutex_ held.
    const std::string* Latest(const std::string& path) const;

    FileStore& disk_;
    mutable std::mutex mutex_;
    mutable std::condition_variable wake_;   // the writer: work arrived, or stop
    mutable std::condition_variable idle_;   // the game: the writer ran out of work
    mutable std::map<std::string, Change> waiting_;  // path -> newest content not yet taken
    // The pass under way, in writing order; entries from passDone_ on are not on the disk yet.
    mutable std::vector<std::pair<std::string, Change>> pass_;
    mutable std::size_t passDone_ = 0;
    // path -> what the disk holds there, as last written or read; bounded by the files the
    // game uses (a few small ones).
    mutable std::map<std::string, std::string> known_;
    // path -> content the disk refused, to be tried again.
    mutable std::map<std::string, Change> failed_;
    mutable std::vector<std::string> failureKinds_;  // logged since saving last worked
    mutable Clock::time_point nextRetry_{};
    mutable unsigned long long nextOrder_ = 0;
    mutable bool busy_ = false;
    bool stop_ = false;
    mutable bool hurry_ = false;  // a flush is waiting: no gathering
    mutable std::vector<Note> notes_;
    mutable unsigned long long diskWrites_ = 0;
    std::thread writer_;
};

}  // namespace engine
