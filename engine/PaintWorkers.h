#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A few threads for small pictures that are painted on demand (the UI's shapes and icons):
// a screen's first frame asks for all it lacks at once and they are painted side by side
// rather than one after another on the game thread. Without threads nothing is posted and
// each picture is painted where it is asked for.
class PaintWorkers {
public:
    // NOTE: one beside the game thread halves a screen's first paints; each painting thread
    // keeps a heap of its own (glibc), and three of them held a MiB more for good.
    static constexpr unsigned kMaxWorkers = 1;

    // The process's pool, started on first use.
    static PaintWorkers& Shared();
    ~PaintWorkers();

    // Runs `job` on a worker soon. Jobs still waiting when the pool goes are dropped.
    void Post(std::function<void()> job);

private:
    PaintWorkers() = default;
    void WorkerLoop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> workers_;
    size_t idle_ = 0;
    bool stop_ = false;
};

}  // namespace engine
