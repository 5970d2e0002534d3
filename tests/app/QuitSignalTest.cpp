// Ctrl+C in the terminal (SIGINT) and a polite kill (SIGTERM) end the window game through
// its normal quit, so the time of leaving is stored like after the close button.
#ifdef WHIRLWOOD_HAS_SDL
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>

#include "backend/posix/PosixFileStore.h"
#include "engine/DateTime.h"
#include "engine/Preferences.h"
#include "game/data/Keys.h"
#include "support/TempDir.h"

namespace {

const std::string kGame = std::string(WHIRLWOOD_BINARY_DIR) + "/whirlwood";

// Starts the game in an invisible window; its log goes to `logFd`.
pid_t StartGame(const std::string& dataDir, int logFd) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    dup2(logFd, STDERR_FILENO);
    dup2(logFd, STDOUT_FILENO);
    // A test runner may have started us with the signals ignored; the game must see them.
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execl(kGame.c_str(), kGame.c_str(), "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

// Reads the game's log until `text` shows up; false when the game ends or time runs out.
bool WaitForLine(int fd, const std::string& text, std::string& seen) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buf[512];
        ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) return false;
        seen.append(buf, size_t(n));
        if (seen.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST(QuitSignalTest, SigintAndSigtermQuitCleanlyAndStoreTheTime) {
    if (!std::filesystem::exists(kGame)) GTEST_SKIP() << "the game is not built: " << kGame;
    for (int sig : {SIGINT, SIGTERM}) {
        testsupport::TempDir dir;
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t pid = StartGame(dir.path(), pipeFds[1]);
        close(pipeFds[1]);
        std::string log;
        bool up = WaitForLine(pipeFds[0], "banner shown", log);
        if (!up) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            close(pipeFds[0]);
            GTEST_SKIP() << "no invisible window on this machine: " << log;
        }
        kill(pid, sig);
        WaitForLine(pipeFds[0], "window closed", log);
        int status = 0;
        waitpid(pid, &status, 0);
        close(pipeFds[0]);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << strsignal(sig) << ": " << log;
        backend::PosixFileStore files;
        engine::Preferences prefs(files, dir.path());
        EXPECT_TRUE(engine::DateTime::Parse(prefs.GetString(Keys::Offline)).has_value())
            << strsignal(sig) << ": \"" << prefs.GetString(Keys::Offline) << "\"";
    }
}

}  // namespace
#endif
