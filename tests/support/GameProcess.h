#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace testsupport {

// The built game executable run as a child process in an invisible window (SDL's offscreen
// video and dummy audio), for what only the window does: signals, the recorded window session.
class GameProcess {
public:
    static std::string Executable();

    // Starts the game on `dataDir` with `args`; its output goes to `logFd`.
    static pid_t Start(const std::string& dataDir, int logFd, const std::vector<std::string>& args = {});
    // Reads the game's log from `fd` until `text` shows up; false when the game ends or 20 s
    // pass. `seen` collects what was read.
    static bool WaitForLine(int fd, const std::string& text, std::string& seen);
};

}  // namespace testsupport
