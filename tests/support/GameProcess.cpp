/*
 * Forks and execs the game with its output sent to a descriptor, then lets a test follow that
 * output until a given text appears. The caller gets the process id and has to end and reap the
 * child itself.
 */
#include "support/GameProcess.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>

namespace testsupport {

std::string GameProcess::Executable() { return std::string(WHIRLWOOD_BINARY_DIR) + "/whirlwood"; }

pid_t GameProcess::Start(const std::string& dataDir, int logFd, const std::vector<std::string>& args) {
    const std::string game = Executable();
    // Verbose: the tests wait for the game's own lines ("window closed").
    std::vector<std::string> argv{game, "--data-dir", dataDir, "--verbose"};
    argv.insert(argv.end(), args.begin(), args.end());
    pid_t pid = fork();
    // Both the parent and a failed fork (-1) leave here; the rest runs in the child.
    if (pid != 0) return pid;
    dup2(logFd, STDERR_FILENO);
    dup2(logFd, STDOUT_FILENO);
    // A test runner may have started us with the signals ignored; the game must see them.
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<char*> raw;
    for (auto& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    execv(game.c_str(), raw.data());
    // Reached only when execv fails; `_exit` skips the exit handlers copied from the test program.
    _exit(127);
}

bool GameProcess::WaitForLine(int fd, const std::string& text, std::string& seen) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        // The short timeout lets the loop look at the deadline while the game is silent.
        if (poll(&p, 1, 100) <= 0) continue;
        char buf[512];
        ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) return false;
        seen.append(buf, size_t(n));
        // Searching all of `seen` finds a text split across two reads.
        if (seen.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace testsupport
