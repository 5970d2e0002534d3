// An error that reaches the top of either host stops the game the careful way: what was
// saved is on the disk, a crash report with the error, the tick and the recording sits in
// the data folder, and one line says so, with exit code 70. The game runs as a child
// process, made to throw by the test's own environment variable.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/SessionHooks.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::GameProcess;

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Ended {
    int status = 0;
    std::string log;
};

// Runs the game until it ends by itself, its output gathered.
Ended RunToEnd(const std::string& dataDir, const std::vector<std::string>& args) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    setenv(SessionHooks::kThrowAtTickVariable, "90", 1);
    const pid_t pid = GameProcess::Start(dataDir, pipeFds[1], args);
    unsetenv(SessionHooks::kThrowAtTickVariable);
    close(pipeFds[1]);
    Ended ended;
    // Reads until the game's output ends, or 20 s.
    GameProcess::WaitForLine(pipeFds[0], "\x01never said\x01", ended.log);
    close(pipeFds[0]);
    if (waitpid(pid, &ended.status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &ended.status, 0);
    }
    return ended;
}

TEST(CrashHandlerTest, AnErrorInEitherHostFlushesTheSavesAndLeavesAReport) {
    if (!fs::exists(GameProcess::Executable())) GTEST_SKIP() << "the game is not built";
    struct Case {
        const char* host;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"headless", {"--headless", "--ticks", "100000", "--record", "session.jsonl"}},
        {"window", {"--record", "session.jsonl"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        testsupport::TempDir dir;
        std::vector<std::string> args = c.args;
        args.back() = dir.File(args.back());
        const Ended ended = RunToEnd(dir.path(), args);
        if (std::string(c.host) == "window" && ended.log.find("could not open") != std::string::npos)
            GTEST_SKIP() << "no invisible window on this machine: " << ended.log;
        ASSERT_TRUE(WIFEXITED(ended.status)) << ended.log;
        EXPECT_EQ(WEXITSTATUS(ended.status), 70) << ended.log;
        EXPECT_NE(ended.log.find("whirlwood: stopped on an error at tick 90: an error asked for by "
                                 "WHIRLWOOD_TEST_THROW_AT_TICK; the progress is saved, report in " +
                                 dir.path() + "/crash-"),
                  std::string::npos)
            << ended.log;
        // The start-up save was still gathering in the writer (it waits a quarter of a second).
        EXPECT_NE(Slurp(dir.File("iventory.fun")).find("\"type\":\"SaveIventory\""), std::string::npos);
        std::vector<fs::path> reports;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            if (entry.path().filename().string().rfind("crash-", 0) == 0) reports.push_back(entry.path());
        ASSERT_EQ(reports.size(), 1u);
        const std::string report = Slurp(reports[0]);
        EXPECT_NE(report.find("error: an error asked for by WHIRLWOOD_TEST_THROW_AT_TICK\n"), std::string::npos) << report;
        EXPECT_NE(report.find("tick: 90\n"), std::string::npos) << report;
        EXPECT_NE(report.find("session recording: " + args.back() + "\n"), std::string::npos) << report;
        // The recording was finished: it ends on its closing line.
        const std::string recording = Slurp(args.back());
        EXPECT_NE(recording.find("{\"end\":"), std::string::npos) << recording.substr(0, 200);
    }
}

}  // namespace
