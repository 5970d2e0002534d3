// Ctrl+C in the terminal (SIGINT) and a polite kill (SIGTERM) end the window game through
// its normal quit, so the time of leaving is stored like after the close button.
#ifdef WHIRLWOOD_HAS_SDL
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "backend/NativeFileStore.h"
#include "engine/DateTime.h"
#include "engine/Preferences.h"
#include "game/data/Keys.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

using testsupport::GameProcess;

TEST(QuitSignalTest, SigintAndSigtermQuitCleanlyAndStoreTheTime) {
    if (!std::filesystem::exists(GameProcess::Executable())) GTEST_SKIP() << "the game is not built";
    for (int sig : {SIGINT, SIGTERM}) {
        // A fresh folder for each signal, so the time stored after SIGINT cannot satisfy the check
        // made after SIGTERM.
        testsupport::TempDir dir;
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t pid = GameProcess::Start(dir.path(), pipeFds[1]);
        // The child holds its own copy of the write end. With ours closed too, the pipe can reach
        // end of file once the child is gone.
        close(pipeFds[1]);
        std::string log;
        bool up = GameProcess::WaitForLine(pipeFds[0], "banner shown", log);
        // The child may still be running here. SIGKILL cannot be caught, so the waitpid after it
        // reaps the child instead of hanging on it.
        if (!up) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            close(pipeFds[0]);
            GTEST_SKIP() << "no invisible window on this machine: " << log;
        }
        kill(pid, sig);
        GameProcess::WaitForLine(pipeFds[0], "window closed", log);
        int status = 0;
        waitpid(pid, &status, 0);
        close(pipeFds[0]);
        // WIFEXITED is false when the signal itself ended the process, so a game without a working
        // handler fails here even though it did stop.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << strsignal(sig) << ": " << log;
        // Opened only after waitpid, so the preferences are read as the finished process left
        // them.
        backend::NativeFileStore files;
        engine::Preferences prefs(files, dir.path());
        EXPECT_TRUE(engine::DateTime::Parse(prefs.GetString(Keys::Offline)).has_value())
            << strsignal(sig) << ": \"" << prefs.GetString(Keys::Offline) << "\"";
    }
}

}  // namespace
#endif
