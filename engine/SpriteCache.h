#pragma once
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Sprite.h"

namespace engine {

// Sprites painted when first needed and kept in a bounded cache.
//
// Sprites come in groups painted together (a target skin with its shadow and break
// pieces, a knife with its shadow): one paint call makes every picture of a group, in the
// order the group declared them, with the sizes it declared. A group is painted when one
// of its sprites is first asked for: on one of the cache's workers for TryGet and Prefetch,
// which never wait, or on the caller's thread for Get. Without threads (WHIRLWOOD_THREADS=0)
// Get and TryGet paint inline, and what Prefetch asks for waits for PaintWaiting, which
// the host calls between frames: a tick never pays for painting ahead. Painted pixels
// count against a byte budget; past it the least recently used groups let go of theirs,
// to be painted again if they are asked for.
// Pixels a caller still holds stay alive with it.
class SpriteCache {
public:
    // What a group declares of each of its sprites before it is painted.
    struct Shape {
        std::string name;
        int width = 0;
        int height = 0;
        float pixelsPerUnit = 100.0f;
    };
    // Paints every picture of a group, one per declared shape, in order.
    using Paint = std::function<std::vector<Image>()>;

    static constexpr size_t kDefaultBudgetBytes = size_t(6) << 20;  // about four skins not yet drawn
    static constexpr unsigned kMaxWorkers = 3;
    // A group whose pictures add up to this much is big: painting one takes several times
    // its size in working memory (float canvases, cut pieces), so the workers paint one big
    // group at a time while small ones go on beside it. Memory peaks where three skins
    // were painted at once.
    static constexpr size_t kBigGroupBytes = size_t(1) << 20;

    explicit SpriteCache(size_t budgetBytes = kDefaultBudgetBytes);
    ~SpriteCache();  // waits for a paint in progress, drops the rest of the queue
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The group's sprites, in the order of `shapes`; nothing is painted yet.
    std::vector<SpriteRef> AddGroup(const std::vector<Shape>& shapes, Paint paint);

    // Whether Prefetch paints ahead. Off until a window turns it on: a run that draws
    // nothing never paints.
    void SetPaintAhead(bool on);

    // Waits until no paint is queued or running (screenshots, tests, benchmarks).
    void WaitIdle();

    // Without threads: paints the oldest group that Prefetch queued and that is still
    // needed; false when none was waiting. With threads the workers do this.
    bool PaintWaiting();

    // Lets go of every painted picture that is not being painted (a holder keeps its
    // copy; the rest are painted again when asked for): what was painted ahead for a
    // screen that is gone. The window calls it once a still picture dropped textures.
    void ReleaseResident();

    size_t residentBytes() const;
    std::uint64_t paintCount() const;  // groups painted so far, repaints included
    size_t budgetBytes() const { return budgetBytes_; }

private:
    struct Group;
    class GroupPixels;

    std::shared_ptr<const Image> Get(Group& g, size_t index);
    std::shared_ptr<const Image> TryGet(Group& g, size_t index);
    void Prefetch(Group& g);
    void Release(Group& g, size_t index);

    void Enqueue(Group& g, std::unique_lock<std::mutex>& lock);
    // The first queued group a worker may paint now; the queue's end when none may.
    std::deque<Group*>::iterator NextPaintable();
    void PaintLocked(Group& g, std::unique_lock<std::mutex>& lock);
    bool PaintNextLocked(std::unique_lock<std::mutex>& lock);
    void EvictOverBudget(const Group* keep);
    void WorkerLoop();

    const size_t budgetBytes_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;   // the worker: a group was queued, or stop
    std::condition_variable done_;   // waiters: a paint finished
    std::vector<std::unique_ptr<Group>> groups_;
    std::deque<Group*> queue_;
    size_t residentBytes_ = 0;
    std::uint64_t useClock_ = 0;
    std::uint64_t paints_ = 0;
    int running_ = 0;
    int bigRunning_ = 0;  // big groups being painted by workers
    bool paintAhead_ = false;
    bool stop_ = false;
    std::vector<std::thread> workers_;
    size_t idleWorkers_ = 0;
};

}  // namespace engine
