#include "engine/MemoryTrim.h"

// NOTE: a C library header first: it is what defines __GLIBC__.
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define WHIRLWOOD_UNDER_TSAN 1
#endif
#endif
#if defined(__SANITIZE_THREAD__) && !defined(WHIRLWOOD_UNDER_TSAN)
#define WHIRLWOOD_UNDER_TSAN 1
#endif
#ifndef WHIRLWOOD_UNDER_TSAN
#define WHIRLWOOD_UNDER_TSAN 0
#endif

namespace engine {

void MemoryTrim::ReturnFreed() {
#if defined(__GLIBC__) && !WHIRLWOOD_UNDER_TSAN
    // NOTE: not under ThreadSanitizer, whose allocator leaves glibc's heaps unset (a trim
    // crashes).
    malloc_trim(0);
#endif
}

}  // namespace engine
