#pragma once

// The end of a window game's process, once the game has left nothing behind that the
// system does not take back: its last tick ran, its saves are flushed to the disk and
// its session recording is closed. The C++ teardown that would follow (the art's painter
// threads joined, every picture freed one by one, the GL driver's exit handlers) only
// gives memory back to a process that is about to go, and took longer than the rest of
// the exit; the process ends here instead, its output streams flushed.
//
// NOTE: in a sanitizer build the ordinary exit runs (this returns `code`), so the leak
// checker still sees the whole teardown.
class ProcessExit {
public:
    static int AfterWindow(int code);
};
