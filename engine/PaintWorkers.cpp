#include "engine/PaintWorkers.h"

#include "engine/Threads.h"

namespace engine {

PaintWorkers& PaintWorkers::Shared() {
    static PaintWorkers pool;
    return pool;
}

PaintWorkers::~PaintWorkers() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
}

void PaintWorkers::Post(std::function<void()> job) {
    if (!kHaveThreads) return;
    std::lock_guard lock(mutex_);
    if (stop_) return;
    jobs_.push_back(std::move(job));
    // Workers start as jobs come: a run that paints nothing on demand has none. The game
    // thread paints alongside (it waits for these pictures).
    if (idle_ < jobs_.size() && workers_.size() < kMaxWorkers) {
        workers_.emplace_back([this] { WorkerLoop(); });
        ++idle_;  // counted idle from the start, so a burst does not start more
    }
    wake_.notify_one();
}

void PaintWorkers::WorkerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (stop_) return;
        // NOTE: the newest first: the game thread works through a frame's pictures from the
        // first, so the two meet in the middle rather than both waiting on the same one.
        std::function<void()> job = std::move(jobs_.back());
        jobs_.pop_back();
        --idle_;
        lock.unlock();
        job();
        job = nullptr;  // what it held goes before the next wait
        lock.lock();
        ++idle_;

    }
}

}  // namespace engine
