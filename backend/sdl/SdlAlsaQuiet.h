#pragma once

namespace backend {

// Keeps the ALSA library's own error lines ("cannot find card '0'") off stderr: each try
// at a missing sound card prints several, and the audio device is tried again and again.
// They go to the game's log at debug level instead (the trace has them). Does nothing
// where ALSA is not in the process's reach.
class SdlAlsaQuiet {
public:
    // Safe to call more than once and from any thread; the first call does the work.
    static void Install();
};

}  // namespace backend
