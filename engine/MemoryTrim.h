#pragma once

namespace engine {

// Gives freed heap memory back to the system. glibc keeps what is freed for reuse, in one
// heap per thread that allocated it: after a burst of painting the holes among pictures
// that stay would count against the process for good. Does nothing elsewhere.
// NOTE: it walks every thread's heap, so call it off the game's frames: on a worker after
// its work, or while the picture is still.
class MemoryTrim {
public:
    static void ReturnFreed();
};

}  // namespace engine
