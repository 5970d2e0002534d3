#include "engine/WriteBehindFileStore.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SaveStatus.h"
#include "engine/Threads.h"

namespace engine {
namespace {

std::string FolderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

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
        if (waiting_.empty()) {
            if (stop_) return;  // nothing left to write
            if (failed_.empty()) wake_.wait(lock);
            else if (wake_.wait_until(lock, nextRetry_) == std::cv_status::timeout) RetryFailed();
            continue;
        }
        // Let a burst gather, but no change waits longer than kGather from when it was made:
        // the newest content of each file is all that gets written.
        Clock::time_point due = Clock::time_point::max();
        for (const auto& [path, change] : waiting_) due = std::min(due, change.since + kGather);
        if (!hurry_ && !stop_) wake_.wait_until(lock, due, [this] { return hurry_ || stop_; });
        WriteAll(lock);
        idle_.notify_all();
    }
}

void WriteBehindFileStore::WriteAll(std::unique_lock<std::mutex>& lock) const {
    if (waiting_.empty()) return;
    // NOTE: the pass takes what is waiting now and nothing that arrives meanwhile, in the
    // order of the changes: a later change of a file in the middle of the pass would put
    // its newer state on the disk ahead of the files changed before it.
    pass_.clear();
    for (auto& [path, change] : waiting_) pass_.emplace_back(path, std::move(change));
    waiting_.clear();
    std::sort(pass_.begin(), pass_.end(), [](const auto& a, const auto& b) { return a.second.order < b.second.order; });
    passDone_ = 0;
    busy_ = true;
    bool anyWritten = false;
    for (; passDone_ < pass_.size(); ++passDone_) {
        const std::string& path = pass_[passDone_].first;
        const Change& change = pass_[passDone_].second;
        std::string error;
        lock.unlock();
        // NOTE: the game thread only reads pass_ (under the lock) while this thread writes
        // it out, so its entries stay untouched until relocked.
        bool written = disk_.WriteAtomic(path, change.data, &error);
        lock.lock();
        if (written) {
            ++diskWrites_;
            anyWritten = true;
            known_[path] = change.data;
            failed_.erase(path);
        } else {
            Refused(path, change, error);
        }
    }
    pass_.clear();
    passDone_ = 0;
    busy_ = false;
    if (!failed_.empty()) {
        nextRetry_ = Clock::now() + kRetryEvery;
    } else if (anyWritten && !failureKinds_.empty()) {
        failureKinds_.clear();
        notes_.push_back({false, "Saving works again; every change is on the disk"});
        SaveStatus::Succeeded();
    }
}

void WriteBehindFileStore::Refused(const std::string& path, const Change& change, const std::string& error) const {
    const std::string folder = FolderOf(path);
    std::string made;
    if (!disk_.Exists(folder) && disk_.CreateDirectories(folder, &made)) {
        notes_.push_back({true, "The data folder " + folder +
                                    " was removed while the game ran; made it again, and every file goes "
                                    "back with its latest state"});
        // Everything the folder held as the game knows it, but what this pass or the next
        // writes anyway.
        for (const auto& [known, data] : known_) {
            if (FolderOf(known) != folder || waiting_.count(known)) continue;
            bool inPass = false;
            for (std::size_t i = passDone_; i < pass_.size(); ++i) inPass = inPass || pass_[i].first == known;
            if (!inPass) waiting_[known] = Change{data, nextOrder_++, Clock::time_point{}};
        }
        if (!waiting_.count(path)) waiting_[path] = Change{change.data, nextOrder_++, Clock::time_point{}};
        return;
    }
    // Not superseded by a newer change: keep it for the next try.
    if (!waiting_.count(path)) failed_[path] = change;
    known_.erase(path);  // the disk holds the previous file, or none
    const std::string kind = SaveStatus::ReasonOf(error);
    SaveStatus::Failed(kind);
    if (std::find(failureKinds_.begin(), failureKinds_.end(), kind) != failureKinds_.end()) return;
    failureKinds_.push_back(kind);
    notes_.push_back({true, "Could not save " + path + " (" + kind + "): " + error +
                                "; the progress stays in memory and saving keeps trying"});
}

void WriteBehindFileStore::RetryFailed() const {
    for (auto& [path, change] : failed_)
        if (!waiting_.count(path)) waiting_.emplace(path, std::move(change));
    failed_.clear();
}

void WriteBehindFileStore::WriteWaiting() {
    if constexpr (!kHaveThreads) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!failed_.empty() && Clock::now() >= nextRetry_) RetryFailed();
        WriteAll(lock);
    }
}

void WriteBehindFileStore::WaitIdle(std::unique_lock<std::mutex>& lock) const {
    RetryFailed();
    if constexpr (!kHaveThreads) {
        WriteAll(lock);
        return;
    }
    if (waiting_.empty() && !busy_) return;
    hurry_ = true;
    wake_.notify_all();
    idle_.wait(lock, [this] { return waiting_.empty() && !busy_; });
    hurry_ = false;
}

void WriteBehindFileStore::ReportFailures() const {
    std::vector<Note> notes;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        notes.swap(notes_);
    }
    for (const Note& note : notes) {
        if (note.error) Log::Error(note.line);
        else Log::Info(note.line);
    }
}

const std::string* WriteBehindFileStore::Latest(const std::string& path) const {
    if (auto it = waiting_.find(path); it != waiting_.end()) return &it->second.data;
    for (std::size_t i = passDone_; i < pass_.size(); ++i)
        if (pass_[i].first == path) return &pass_[i].second.data;
    if (auto it = failed_.find(path); it != failed_.end()) return &it->second.data;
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

FileStore::Entry WriteBehindFileStore::KindOf(const std::string& path) const {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (Latest(path)) return Entry::File;
    }
    return disk_.KindOf(path);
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
        wasIdle = waiting_.empty();
        auto [it, fresh] = waiting_.try_emplace(path);
        it->second.data.assign(data);
        it->second.order = nextOrder_++;
        if (fresh) it->second.since = Clock::now();
        failed_.erase(path);  // superseded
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
    Flush();
    std::lock_guard<std::mutex> lock(mutex_);
    for (const std::string& path : paths) {
        known_.erase(path);
        failed_.erase(path);  // a later try would bring back what is about to go
    }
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
