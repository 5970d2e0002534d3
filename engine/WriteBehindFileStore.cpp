/*
 * Takes file writes into memory and puts them on the disk later. Content moves from waiting_ to
 * the in-flight pair and then to known_, and Latest searches them in that order, newest first.
 * mutex_ guards all three but is released during the disk write itself. Calls that need the files
 * up to date go through WaitIdle, which cuts the gathering pause short. Failures are queued during
 * writing and logged by a later call.
 */
#include "engine/WriteBehindFileStore.h"

#include "engine/Log.h"
#include "engine/Threads.h"

namespace engine {

WriteBehindFileStore::WriteBehindFileStore(FileStore& disk) : disk_(disk) {
    // Started in the body, when the members the loop uses are already built.
    if constexpr (kHaveThreads) writer_ = std::thread([this] { WriterLoop(); });
}

WriteBehindFileStore::~WriteBehindFileStore() {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        WaitIdle(lock);
        // Set under the lock, so the writer cannot miss it between testing its condition and going
        // to sleep.
        stop_ = true;
    }
    wake_.notify_all();
    if (writer_.joinable()) writer_.join();
    ReportFailures();
}

void WriteBehindFileStore::WriterLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // The pause below ends kGather after it began, however many writes arrive, so steady
        // saving cannot put off the disk for ever.
        wake_.wait(lock, [this] { return stop_ || !waiting_.empty(); });
        if (waiting_.empty()) return;  // stopping, and nothing left to write
        // Let a burst gather: the newest content of each file is all that gets written.
        if (!hurry_ && !stop_) wake_.wait_for(lock, kGather, [this] { return hurry_ || stop_; });
        WriteAll(lock);
        idle_.notify_all();
    }
}

void WriteBehindFileStore::WriteAll(std::unique_lock<std::mutex>& lock) const {
    while (!waiting_.empty()) {
        // Taking the entry out lets a new write to the same path queue up afresh during the disk
        // write; the loop picks it up next.
        auto next = waiting_.extract(waiting_.begin());
        inFlightPath_ = next.key();
        inFlightData_ = std::move(next.mapped());
        busy_ = true;
        lock.unlock();
        // NOTE: the game thread only reads inFlightPath_/inFlightData_ (under the lock)
        // while this thread writes them out, so they stay untouched until relocked.
        std::string error;
        bool written = disk_.WriteAtomic(inFlightPath_, inFlightData_, &error);
        lock.lock();
        busy_ = false;
        if (written) {
            ++diskWrites_;
            // Happens under the same lock as clearing busy_, so a reader never finds the content
            // missing between the two places.
            known_[inFlightPath_] = std::move(inFlightData_);
        } else {
            failures_.push_back("Could not save " + inFlightPath_ + ", the previous file is kept: " + error);
            known_.erase(inFlightPath_);  // the previous file, whatever it held
        }
        inFlightPath_.clear();
        inFlightData_.clear();
    }
}

void WriteBehindFileStore::WriteWaiting() {
    if constexpr (!kHaveThreads) {
        std::unique_lock<std::mutex> lock(mutex_);
        WriteAll(lock);
    }
}

void WriteBehindFileStore::WaitIdle(std::unique_lock<std::mutex>& lock) const {
    if constexpr (!kHaveThreads) {
        WriteAll(lock);
        return;
    }
    if (waiting_.empty() && !busy_) return;
    hurry_ = true;
    wake_.notify_all();
    // waiting_ is already empty while the last file is being written, hence the test of busy_ as
    // well.
    idle_.wait(lock, [this] { return waiting_.empty() && !busy_; });
    hurry_ = false;
}

void WriteBehindFileStore::ReportFailures() const {
    std::vector<std::string> failures;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Taken out under the lock and logged after it, so logging does not hold up the writer.
        failures.swap(failures_);
    }
    for (const std::string& line : failures) Log::Error(line);
}

// The pointer leads into the store's own data, so callers must finish with it or copy before they
// release the lock.
const std::string* WriteBehindFileStore::Latest(const std::string& path) const {
    if (auto it = waiting_.find(path); it != waiting_.end()) return &it->second;
    if (busy_ && inFlightPath_ == path) return &inFlightData_;
    if (auto it = known_.find(path); it != known_.end()) return &it->second;
    return nullptr;
}

bool WriteBehindFileStore::Exists(const std::string& path) const {
    ReportFailures();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (Latest(path)) return true;
    }
    return disk_.Exists(path);
}

std::optional<std::string> WriteBehindFileStore::Read(const std::string& path, std::string* error) const {
    ReportFailures();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (const std::string* latest = Latest(path)) return *latest;
    }
    std::optional<std::string> content = disk_.Read(path, error);
    if (content) {
        std::lock_guard<std::mutex> lock(mutex_);
        // emplace keeps an existing entry: a write finished during the unlocked disk read is newer
        // than this content.
        known_.emplace(path, *content);
    }
    return content;
}

bool WriteBehindFileStore::WriteAtomic(const std::string& path, std::string_view data, std::string* /*error*/) {
    ReportFailures();
    bool wasIdle;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Has to be read before the insert. A wake-up sent while the writer is busy may go
        // unheard, but WriteAll looks at waiting_ again before it returns.
        wasIdle = waiting_.empty();
        waiting_[path].assign(data);
    }
    // A writer with work waiting is gathering and needs no wake-up (a wake-up is a system
    // call, and a burst of saves would pay it each time).
    if (kHaveThreads && wasIdle) wake_.notify_one();
    return true;
}

bool WriteBehindFileStore::Delete(const std::string& path, std::string* error) {
    Forget({path});
    return disk_.Delete(path, error);
}

bool WriteBehindFileStore::Rename(const std::string& from, const std::string& to, std::string* error) {
    Forget({from, to});
    return disk_.Rename(from, to, error);
}

void WriteBehindFileStore::Forget(std::initializer_list<std::string> paths) {
    // Must come before the erase: a pending write that finished later would put its path back into
    // known_.
    Flush();
    std::lock_guard<std::mutex> lock(mutex_);
    for (const std::string& path : paths) known_.erase(path);
}

bool WriteBehindFileStore::CreateDirectories(const std::string& path, std::string* error) {
    Flush();
    return disk_.CreateDirectories(path, error);
}

std::vector<std::string> WriteBehindFileStore::List(const std::string& dir) const {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        WaitIdle(lock);
    }
    ReportFailures();
    return disk_.List(dir);
}

void WriteBehindFileStore::Flush() {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        WaitIdle(lock);
    }
    ReportFailures();
}

unsigned long long WriteBehindFileStore::DiskWrites() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return diskWrites_;
}

}  // namespace engine
