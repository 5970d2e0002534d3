/*
 * Feeds blocks from the replaced operator new and delete into a running total and its peak, both
 * kept in atomics so that threads can allocate at once.
 */
#include "HeapCount.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> gCounting{false};
std::atomic<long long> gLiveBytes{0};
std::atomic<long long> gPeakBytes{0};

void Count(void* p, bool allocated) {
    if (!p || !gCounting.load(std::memory_order_relaxed)) return;
    // The block's usable size, which may exceed the request, is the same at new and delete, so the
    // two cancel out.
    const long long bytes = static_cast<long long>(malloc_usable_size(p)) * (allocated ? 1 : -1);
    const long long live = gLiveBytes.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    long long peak = gPeakBytes.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so the loop ends once another thread has stored a higher
    // one.
    while (live > peak && !gPeakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
}

}  // namespace

void HeapCount::Start() {
    gLiveBytes = 0;
    gPeakBytes = 0;
    gCounting = true;
}

void HeapCount::Stop() { gCounting = false; }

long long HeapCount::PeakBytes() { return gPeakBytes.load(); }

// NOTE: every allocation of the benchmark program passes through these two.
void* operator new(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    Count(p, true);
    return p;
}

void operator delete(void* p) noexcept {
    // Counted before the free, while the block's size can still be read.
    Count(p, false);
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
