// A friend opens a run's file with the game: it plays in the window, and the friend's own
// data folder is left as it was.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "game/data/RunFile.h"
#include "support/GameAppRun.h"
#include "support/GameProcess.h"
#include "support/PlayerScript.h"
#include "support/TempDir.h"

namespace {

using testsupport::GameProcess;

#ifdef WHIRLWOOD_HAS_SDL
TEST(WindowSessions, ARunsFileOpenedWithTheGamePlaysOnAPrivateCopy) {
    if (!std::filesystem::exists(GameProcess::Executable())) GTEST_SKIP() << "the game is not built";
    testsupport::TempDir dir;
    std::vector<std::string> args = {"--headless", "--data-dir", dir.path() + "/mine"};
    for (const std::string& a : testsupport::RepeatedRuns(1400)) args.push_back(a);
    ASSERT_EQ(testsupport::GameAppRun::With(args).code, 0);
    std::string file;
    for (const auto& e : std::filesystem::directory_iterator(RunFile::Folder(dir.path() + "/mine")))
        file = e.path().string();
    ASSERT_FALSE(file.empty());

    const std::string friendData = dir.path() + "/friend";
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t pid = GameProcess::Start(friendData, pipeFds[1], {file});
    close(pipeFds[1]);
    std::string log;
    if (!GameProcess::WaitForLine(pipeFds[0], "window: renderer", log)) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        close(pipeFds[0]);
        GTEST_SKIP() << "no invisible window on this machine: " << log;
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));  // the run plays under its bar
    kill(pid, SIGINT);
    EXPECT_TRUE(GameProcess::WaitForLine(pipeFds[0], "window closed", log)) << log;
    int status = 0;
    waitpid(pid, &status, 0);
    close(pipeFds[0]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(friendData, ec))
        ADD_FAILURE() << "watching wrote " << e.path() << " into the friend's data";
}
#endif

}  // namespace
