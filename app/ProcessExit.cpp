/*
 * Ends the process through std::_Exit, which runs no destructors or atexit handlers, so whatever
 * the C++ and C streams still hold has to be flushed by hand first.
 */
#include "app/ProcessExit.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define WHIRLWOOD_FULL_TEARDOWN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define WHIRLWOOD_FULL_TEARDOWN 1
#endif
#endif

int ProcessExit::AfterWindow(int code) {
#ifdef WHIRLWOOD_FULL_TEARDOWN
    return code;
#else
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(code);
#endif
}
