// Watching in the window: a friend opens a run's file with the game, and it plays without
// touching the friend's data; a player watches a best run from the records and comes back
// to them, the records as they were.
#include <gtest/gtest.h>

#ifdef WHIRLWOOD_HAS_SDL
#include <SDL.h>
#endif
#include <cstdlib>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/GameOptions.h"
#include "app/WindowSessions.h"
#include "game/data/RecordBook.h"
#include "game/data/RunFile.h"
#include "game/screens/UI.h"
#include "game/screens/UIRecords.h"
#include "game/screens/UIWatchBar.h"
#include "support/GameHarness.h"
#include "support/GameAppRun.h"
#include "support/GameProcess.h"
#include "support/PlayerScript.h"
#include "support/TempDir.h"

namespace {

using testsupport::GameProcess;

#ifdef WHIRLWOOD_HAS_SDL
// A player's data with a few best runs and their replays; the path of one of them.
std::string PlayRuns(const std::string& data, int ticks) {
    std::vector<std::string> args = {"--headless", "--data-dir", data};
    for (const std::string& a : testsupport::RepeatedRuns(ticks)) args.push_back(a);
    // An empty path means failure: either the game run failed or it left no run file.
    if (testsupport::GameAppRun::With(args).code != 0) return "";
    std::string file;
    std::error_code ec;
    // With the error code a missing folder gives an empty loop instead of an exception, so the
    // caller sees an empty path.
    for (const auto& e : std::filesystem::directory_iterator(RunFile::Folder(data), ec)) file = e.path().string();
    return file;
}

void Push(Uint32 type, SDL_Keycode key = SDLK_UNKNOWN) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    // SDL copies the event into its queue, so a local one is enough.
    SDL_PushEvent(&e);
}

TEST(WindowSessions, WatchingABestRunGoesBackToTheRecordsAsTheyWere) {
    testsupport::TempDir dir;
    const std::string data = dir.path() + "/data";
    ASSERT_FALSE(PlayRuns(data, 3000).empty());
    const std::string recordsBefore = testsupport::GameAppRun::Lines(data + "/records.fun").at(0);
    // SDL picks its drivers when it starts, so both must be set before the window runs.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    GameOptions options;
    GameScene::Options scene;
    scene.contentDir = testsupport::GameHarness::ShippedContent();
    WindowSessions sessions(options, scene, data);
    backend::SdlRunOptions window;
    std::string error;
    ASSERT_TRUE(sessions.First(window, error)) << error;
    // The test runs as a small state machine, because Run doesn't return until the window quits
    // and the only place to act is between frames.
    enum class Step { OpenRecords, Watch, Watching, Back, Done } step = Step::OpenRecords;
    int frames = 0;
    bool barSeen = false, recordsAgain = false;
    // Each step once the one before it shows; the WATCH button's own handler stands for
    // the click.
    window.betweenFrames = [&] {
        // A step that never comes would leave the window running for good; past 3000 frames it
        // quits, and the flags still false fail the test.
        if (++frames > 3000) Push(SDL_QUIT);
        // Looked up again on each frame, since the screens come and go as the window moves between
        // the game and the watched run.
        UIRecords* records = UI::ins ? UI::ins->records : nullptr;
        if (step == Step::OpenRecords && records && frames > 5) {
            records->ShowRecords();
            step = Step::Watch;
        } else if (step == Step::Watch && records && !records->WatchFile(0).empty()) {
            records->Watch(0);
            step = Step::Watching;
        } else if (step == Step::Watching && UIWatchBar::ins) {
            barSeen = true;
            // Sent through SDL's queue, so the key takes the same way as a real press.
            Push(SDL_KEYDOWN, SDLK_ESCAPE);
            step = Step::Back;
        } else if (step == Step::Back && !UIWatchBar::ins && records && records->IsShown()) {
            // Reached only once the bar is gone and the records show, so a records screen left
            // over from before the watch can't count.
            recordsAgain = true;
            Push(SDL_QUIT);
            step = Step::Done;
        }
    };
    const int code = backend::SdlHost::Run(window);
    sessions.Finish();
    // A failure before the first frame means no window could open here; a failure after it is a
    // real one and falls through to the check below.
    if (code != 0 && frames == 0) GTEST_SKIP() << "no invisible window on this machine";
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(barSeen) << "the run played under its bar";
    EXPECT_TRUE(recordsAgain) << "back on the records screen";
    const std::string recordsAfter = testsupport::GameAppRun::Lines(data + "/records.fun").at(0);
    // Only the runs are compared, and as parsed JSON, so other fields in the line may change
    // without failing the test.
    EXPECT_EQ(nlohmann::json::parse(recordsAfter)["runs"], nlohmann::json::parse(recordsBefore)["runs"]);
}

// Runs the built game as a separate process, given the run file as an argument as when a friend
// opens it, and looks at the friend's folder afterwards.
TEST(WindowSessions, ARunsFileOpenedWithTheGamePlaysOnAPrivateCopy) {
    if (!std::filesystem::exists(GameProcess::Executable())) GTEST_SKIP() << "the game is not built";
    testsupport::TempDir dir;
    const std::string file = PlayRuns(dir.path() + "/mine", 1400);
    ASSERT_FALSE(file.empty());

    const std::string friendData = dir.path() + "/friend";
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t pid = GameProcess::Start(friendData, pipeFds[1], {file});
    // The child has its own copy of the write end. While the parent kept this one open, the pipe
    // would never reach end of file, even after the child exits.
    close(pipeFds[1]);
    std::string log;
    if (!GameProcess::WaitForLine(pipeFds[0], "window: renderer", log)) {
        // GTEST_SKIP returns at once, so the child must be stopped and reaped and the pipe closed
        // before it.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        close(pipeFds[0]);
        GTEST_SKIP() << "no invisible window on this machine: " << log;
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));  // the run plays under its bar
    // SIGINT, unlike SIGKILL, can be handled, so the game gets to close its window and log that it
    // did.
    kill(pid, SIGINT);
    EXPECT_TRUE(GameProcess::WaitForLine(pipeFds[0], "window closed", log)) << log;
    int status = 0;
    waitpid(pid, &status, 0);
    close(pipeFds[0]);
    // WIFEXITED is false when a signal ended the process, so the game must turn SIGINT into a
    // normal exit with status 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
    std::error_code ec;
    // A folder that was never created passes as well: the error code makes the loop empty. Any
    // entry at all is a failure.
    for (const auto& e : std::filesystem::directory_iterator(friendData, ec))
        ADD_FAILURE() << "watching wrote " << e.path() << " into the friend's data";
}
#endif

}  // namespace
