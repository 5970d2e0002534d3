/*
 * Paints sprite pixels a group at a time when they are needed and keeps them in memory under a
 * byte budget. A sprite's GroupPixels passes its calls to the cache: Get paints on the calling
 * thread or waits for a paint under way, while TryGet and Prefetch queue the group for worker
 * threads. Without threads, TryGet paints at once and Prefetch leaves the group to PaintWaiting or
 * WaitIdle. These routes meet in PaintLocked, which drops mutex_ while the paint function runs,
 * then stores the pictures and evicts the groups used longest ago.
 */
#include "engine/SpriteCache.h"

#include <algorithm>
#include <exception>

#include "engine/ImageEdges.h"
#include "engine/Log.h"
#include "engine/MemoryTrim.h"
#include "engine/Threads.h"

namespace engine {

// shapes, images and released run in parallel, one slot per picture. bytes is the sum of the
// resident images' sizes, and residentBytes_ the sum of bytes over the groups, so code that drops
// or stores an image must change both.
struct SpriteCache::Group {
    std::vector<Shape> shapes;
    Paint paint;
    std::vector<std::shared_ptr<const Image>> images;  // a null slot is not resident
    std::vector<bool> released;  // let go since the last paint: its holder has a copy
    size_t bytes = 0;
    size_t declaredBytes = 0;  // of every picture, as declared
    std::uint64_t lastUse = 0;
    bool queued = false;
    bool painting = false;
    bool failed = false;  // reported once; its pictures stay transparent

    // Nothing to paint: every picture is here or was handed over since it was painted.
    bool Satisfied() const {
        for (size_t i = 0; i < images.size(); ++i)
            if (!images[i] && !released[i]) return false;
        return true;
    }
};

// One sprite's view of its group.
class SpriteCache::GroupPixels final : public SpritePixels {
public:
    GroupPixels(SpriteCache& cache, Group& group, size_t index) : cache_(cache), group_(group), index_(index) {}
    std::shared_ptr<const Image> Get() override { return cache_.Get(group_, index_); }
    std::shared_ptr<const Image> TryGet() override { return cache_.TryGet(group_, index_); }
    void Prefetch() override { cache_.Prefetch(group_); }
    void Release() override { cache_.Release(group_, index_); }

private:
    // Plain references: the sprite does not keep the cache alive, so its pixels must not be asked
    // for once the cache is gone.
    SpriteCache& cache_;
    Group& group_;
    size_t index_;
};

namespace {

// Leaves a core for the game thread; one worker at least.
size_t WorkerLimit() {
    unsigned cores = std::thread::hardware_concurrency();
    // With 8 cores this gives 7, capped at kMaxWorkers. hardware_concurrency may return 0 when the
    // count is unknown, which gives 1.
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, SpriteCache::kMaxWorkers);
}

}  // namespace

SpriteCache::SpriteCache(size_t budgetBytes) : budgetBytes_(budgetBytes) {}

SpriteCache::~SpriteCache() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        for (Group* g : queue_) g->queued = false;
        queue_.clear();
    }
    wake_.notify_all();
    // The lock is let go before joining, because a worker in the middle of a paint must take it
    // again to finish and see stop_.
    for (std::thread& worker : workers_) worker.join();
}

std::vector<SpriteRef> SpriteCache::AddGroup(const std::vector<Shape>& shapes, Paint paint) {
    auto group = std::make_unique<Group>();
    group->shapes = shapes;
    group->paint = std::move(paint);
    group->images.resize(shapes.size());
    group->released.resize(shapes.size());
    // Widened before multiplying, so a large picture cannot overflow int. A 256 x 128 picture
    // counts 131072 bytes.
    for (const Shape& shape : shapes) group->declaredBytes += size_t(shape.width) * size_t(shape.height) * 4;
    std::vector<SpriteRef> sprites;
    for (size_t i = 0; i < shapes.size(); ++i) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = shapes[i].name;
        sprite->width = shapes[i].width;
        sprite->height = shapes[i].height;
        sprite->pixelsPerUnit = shapes[i].pixelsPerUnit;
        sprite->pixels = std::make_shared<GroupPixels>(*this, *group, i);
        sprites.push_back(std::move(sprite));
    }
    std::lock_guard lock(mutex_);
    // Growing groups_ moves only the owning pointers, so the Group references held by the sprites
    // and the queue stay good.
    groups_.push_back(std::move(group));
    return sprites;
}

void SpriteCache::SetPaintAhead(bool on) {
    std::lock_guard lock(mutex_);
    // Turning this off only stops new Prefetch calls; groups already queued are still painted.
    paintAhead_ = on;
}

void SpriteCache::WaitIdle() {
    std::unique_lock lock(mutex_);
    if (!kHaveThreads) {
        while (PaintNextLocked(lock)) {
        }
        return;
    }
    done_.wait(lock, [this] { return queue_.empty() && running_ == 0; });
}

size_t SpriteCache::residentBytes() const {
    std::lock_guard lock(mutex_);
    return residentBytes_;
}

std::uint64_t SpriteCache::paintCount() const {
    std::lock_guard lock(mutex_);
    return paints_;
}

std::shared_ptr<const Image> SpriteCache::Get(Group& g, size_t index) {
    std::unique_lock lock(mutex_);
    g.lastUse = ++useClock_;
    // A loop, because between the end of another thread's paint and this thread waking, the
    // picture may have been released or evicted again. After a paint of its own the slot is filled
    // and the lock still held, so the loop ends.
    while (!g.images[index]) {
        if (g.painting) {
            done_.wait(lock);
            continue;
        }
        if (g.queued) {
            queue_.erase(std::find(queue_.begin(), queue_.end(), &g));
            g.queued = false;
        }
        PaintLocked(g, lock);
    }
    return g.images[index];
}

std::shared_ptr<const Image> SpriteCache::TryGet(Group& g, size_t index) {
    std::unique_lock lock(mutex_);
    g.lastUse = ++useClock_;
    if (g.images[index]) return g.images[index];
    // Without this, a group whose other pictures are all here or released would count as
    // Satisfied, and the worker would skip the paint.
    g.released[index] = false;  // needed again
    if (!kHaveThreads) {
        if (g.queued) {
            queue_.erase(std::find(queue_.begin(), queue_.end(), &g));
            g.queued = false;
        }
        if (!g.painting) PaintLocked(g, lock);
        return g.images[index];
    }
    // Does nothing when Prefetch has queued the group already, perhaps far back, hence the move to
    // the front below.
    Enqueue(g, lock);
    // What is needed now goes before what was only asked for ahead.
    if (auto it = std::find(queue_.begin(), queue_.end(), &g); it != queue_.end() && it != queue_.begin()) {
        queue_.erase(it);
        queue_.push_front(&g);
    }
    return nullptr;
}

void SpriteCache::Prefetch(Group& g) {
    std::unique_lock lock(mutex_);
    if (!paintAhead_ || g.Satisfied()) return;
    g.lastUse = ++useClock_;
    Enqueue(g, lock);
}

bool SpriteCache::PaintWaiting() {
    if (kHaveThreads) return false;
    std::unique_lock lock(mutex_);
    return PaintNextLocked(lock);
}

bool SpriteCache::PaintNextLocked(std::unique_lock<std::mutex>& lock) {
    // Groups satisfied since they were queued are dropped without counting, so one call paints at
    // most one group and false means the queue is empty.
    while (!queue_.empty()) {
        Group* g = queue_.front();
        queue_.pop_front();
        g->queued = false;
        if (g->Satisfied() || g->painting) continue;
        PaintLocked(*g, lock);
        return true;
    }
    return false;
}

void SpriteCache::Release(Group& g, size_t index) {
    std::lock_guard lock(mutex_);
    // An empty slot has already been taken off the byte counts; going on would subtract it twice.
    if (!g.images[index]) return;
    size_t bytes = g.images[index]->rgba.size();
    g.images[index].reset();
    g.released[index] = true;
    g.bytes -= bytes;
    residentBytes_ -= bytes;
}

void SpriteCache::Enqueue(Group& g, std::unique_lock<std::mutex>&) {
    // Keeps a group from being queued twice, or queued while it is painted. WorkerLoop relies on
    // this: it starts a paint without checking painting.
    if (g.queued || g.painting || stop_) return;
    g.queued = true;
    queue_.push_back(&g);
    if (!kHaveThreads) return;  // painted by PaintWaiting, between frames
    // Workers start as paints are asked for: a run that draws nothing has none.
    if (idleWorkers_ < queue_.size() && workers_.size() < WorkerLimit()) {
        workers_.emplace_back([this] { WorkerLoop(); });
        ++idleWorkers_;  // counted idle from the start, so a burst does not start more
    }
    wake_.notify_one();
}

// Called with the lock held and returns with it held, but lets it go in between, so callers must
// look at shared state afresh afterwards. The group must be off the queue and not already
// painting.
void SpriteCache::PaintLocked(Group& g, std::unique_lock<std::mutex>& lock) {
    g.painting = true;
    ++running_;
    lock.unlock();
    std::vector<Image> painted;
    std::string error;
    // Exceptions are caught here because painting and running_ would otherwise stay set, leaving
    // Get and WaitIdle waiting for good. Once failed is set, later paints skip the paint function
    // and only make blank pictures.
    if (!g.failed) {
        try {
            painted = g.paint();
            for (Image& image : painted) ImageEdges::Bleed(image);
        } catch (const std::exception& e) {
            error = e.what();
        } catch (...) {
            error = "unknown error";
        }
    }
    // A paint's working memory (float canvases, cut pieces) is freed around pictures that
    // stay.
    MemoryTrim::ReturnFreed();
    lock.lock();
    const std::string& first = g.shapes.empty() ? std::string() : g.shapes.front().name;
    if (!error.empty()) {
        Log::Error("sprites from \"" + first + "\" on could not be painted (" + error + "); they stay blank");
        g.failed = true;
    } else if (!g.failed && painted.size() != g.shapes.size()) {
        Log::Error("sprites from \"" + first + "\" on: " + std::to_string(painted.size()) + " pictures painted, " +
                   std::to_string(g.shapes.size()) + " declared; the missing ones stay blank");
    }
    // The whole group is replaced, including pictures still resident, so their bytes come off
    // first. With three pictures of 400 bytes and one released, 800 are taken off and 1200 added.
    residentBytes_ -= g.bytes;
    g.bytes = 0;
    for (size_t i = 0; i < g.shapes.size(); ++i) {
        const Shape& s = g.shapes[i];
        Image image = i < painted.size() ? std::move(painted[i]) : Image(s.width, s.height);
        if (image.width != s.width || image.height != s.height) {
            Log::Error("sprite \"" + s.name + "\" painted " + std::to_string(image.width) + " x " +
                       std::to_string(image.height) + ", declared " + std::to_string(s.width) + " x " +
                       std::to_string(s.height));
        }
        g.bytes += image.rgba.size();
        g.images[i] = std::make_shared<const Image>(std::move(image));
        g.released[i] = false;
    }
    residentBytes_ += g.bytes;
    g.painting = false;
    --running_;
    ++paints_;
    // The group just painted is spared even if it alone exceeds the budget; otherwise Get would
    // find its slot empty again and repaint forever.
    EvictOverBudget(&g);
    done_.notify_all();
}

void SpriteCache::ReleaseResident() {
    std::lock_guard lock(mutex_);
    for (const auto& g : groups_) {
        if (g->painting || g->bytes == 0) continue;
        // The released flags are left alone, so the group no longer counts as Satisfied and a
        // later Prefetch can paint it again. Images that callers still hold live on through their
        // shared pointers.
        for (auto& image : g->images) image.reset();
        residentBytes_ -= g->bytes;
        g->bytes = 0;
    }
}

void SpriteCache::EvictOverBudget(const Group* keep) {
    while (residentBytes_ > budgetBytes_) {
        Group* oldest = nullptr;
        for (const auto& g : groups_) {
            if (g.get() == keep || g->painting || g->bytes == 0) continue;
            if (!oldest || g->lastUse < oldest->lastUse) oldest = g.get();
        }
        // Nothing left to drop: what remains is the kept group or groups being painted, so the
        // total may stay above the budget.
        if (!oldest) return;
        for (auto& image : oldest->images) image.reset();
        residentBytes_ -= oldest->bytes;
        oldest->bytes = 0;
    }
}

std::deque<SpriteCache::Group*>::iterator SpriteCache::NextPaintable() {
    // Workers paint one big group at a time, while smaller ones may overtake those waiting. With
    // big A and small B queued during a big paint, B is taken. Paints made directly by Get are not
    // counted in bigRunning_.
    if (bigRunning_ == 0) return queue_.begin();
    return std::find_if(queue_.begin(), queue_.end(), [](const Group* g) { return g->declaredBytes < kBigGroupBytes; });
}

void SpriteCache::WorkerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || NextPaintable() != queue_.end(); });
        if (stop_) return;
        auto next = NextPaintable();
        Group* g = *next;
        queue_.erase(next);
        g->queued = false;
        --idleWorkers_;
        const bool big = g->declaredBytes >= kBigGroupBytes;
        if (big) ++bigRunning_;
        // A skipped group may have been the last in the queue, and without PaintLocked nothing
        // else would wake WaitIdle.
        if (!g->Satisfied()) PaintLocked(*g, lock);
        else done_.notify_all();
        if (big) {
            --bigRunning_;
            wake_.notify_all();  // a big group held back may go now
        }
        ++idleWorkers_;
    }
}

}  // namespace engine
