// The bot and recorded sessions, driven through the game executable as a player would.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/SessionHooks.h"
#include "backend/NativeFileStore.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "support/GameAppRun.h"
#ifndef _WIN32
#include "support/GameProcess.h"
#endif
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

using testsupport::GameAppRun;
using nlohmann::json;

// Takes the maximum over the whole trace, so it does not matter on which line the best stage
// appears. An empty trace gives 0, and a line without a numeric highStage makes the json library
// throw.
int HighestStage(const std::vector<std::string>& trace) {
    int best = 0;
    for (const auto& line : trace) best = std::max(best, json::parse(line)["highStage"].get<int>());
    return best;
}

TEST(Bot, ClearsTheFirstStagesAndTheFirstBossWithoutAFail) {
    testsupport::TempDir dir;
    const std::string trace = dir.File("bot.jsonl");
    auto r = GameAppRun::With({"--headless", "--autoplay", "--ticks", "4000", "--seed", "2", "--data-dir",
                               dir.path(), "--trace", trace});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto lines = GameAppRun::Lines(trace);
    // Looks at each traced line and not just the last, so a fail partway through is caught
    // whatever state the run ends in.
    for (const auto& line : lines) ASSERT_NE(json::parse(line)["gameStatus"], "EndGame") << line;
    EXPECT_GT(HighestStage(lines), 5);  // stage 5 is the first boss
}

// nullptr removes the variable.
void SetDataDirVariable(const char* value) {
#ifdef _WIN32
    _putenv_s("WHIRLWOOD_DATA_DIR", value ? value : "");
#else
    if (value) setenv("WHIRLWOOD_DATA_DIR", value, 1);
    else unsetenv("WHIRLWOOD_DATA_DIR");
#endif
}

// A bot let loose on the player's own folder (no --data-dir) plays on a copy of it: the
// player's records, figures and levels are as they were, and the copy is gone afterwards.
TEST(Bot, OnThePlayersOwnFolderItPlaysOnACopy) {
    testsupport::TempDir home;
    const char* old = std::getenv("WHIRLWOOD_DATA_DIR");
    const std::string kept = old ? old : "";
    SetDataDirVariable(home.path().c_str());
    testsupport::TempDir traces;
    const std::string trace = traces.File("bot.jsonl");
    auto r = GameAppRun::With({"--headless", "--autoplay", "--ticks", "1500", "--seed", "2", "--trace", trace});
    SetDataDirVariable(old ? kept.c_str() : nullptr);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_GT(HighestStage(GameAppRun::Lines(trace)), 1) << "the bot played";
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(home.path()))
        left.push_back(entry.path().filename().string());
    EXPECT_TRUE(left.empty()) << "nothing of the bot's written to the player's folder: " << left.size() << " files";
}

// The member order matters: session and trace are initialised by calling dir.File, so dir must be
// declared, and therefore built, before them.
struct Recorded {
    testsupport::TempDir dir;
    std::string session = dir.File("session.jsonl");
    std::string trace = dir.File("recorded.jsonl");
};

// A session with input from outside: the bot's throws and two keys.
void Record(Recorded& rec, const std::vector<std::string>& extra = {}) {
    // The data directory is a fixed subfolder of rec.dir, so a test can fill the same profile with
    // an earlier run before recording. An ASSERT in this helper returns only from the helper; the
    // calling test carries on.
    std::vector<std::string> args = {"--headless", "--autoplay", "--ticks", "3000", "--seed", "6", "--data-dir",
                                     rec.dir.path() + "/data", "--record", rec.session, "--trace", rec.trace,
                                     "--key", "700:Space,900:M"};
    args.insert(args.end(), extra.begin(), extra.end());
    auto r = GameAppRun::With(args);
    ASSERT_EQ(r.code, 0) << r.err;
}

TEST(Replay, GivesTheRecordedTraceTickForTickFromTheRecordedStartData) {
    Recorded rec;
    // Start from a profile with something in it, so the copy of the start data matters.
    ASSERT_EQ(GameAppRun::With({"--headless", "--autoplay", "--ticks", "1500", "--seed", "1", "--data-dir",
                                rec.dir.path() + "/data"})
                  .code,
              0);
    Record(rec);
    const std::string replayed = rec.dir.File("replayed.jsonl");
    // The replay is given no seed, tick count, keys or data directory, so whatever it needs of
    // these has to come from the session file.
    auto r = GameAppRun::With({"--headless", "--replay", rec.session, "--trace", replayed});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto a = GameAppRun::Lines(rec.trace), b = GameAppRun::Lines(replayed);
    // Equal lengths must be established first, because the loop below indexes b with positions
    // taken from a.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "tick " << i + 1;
}

TEST(Replay, AFileInPlaceOfTheRecordingsFolderIsSaidNotSilent) {
    testsupport::TempDir dir;
    std::ofstream(dir.File("replays")) << "not a folder";
    engine::Log::ClearHistory();
    EXPECT_EQ(SessionHooks::NextWindowSessionFile(dir.path()), "");
    bool said = false;
    for (const std::string& line : engine::Log::History())
        said = said || line.find("not recorded: " + (std::filesystem::path(dir.path()) / "replays").string()) !=
                           std::string::npos;
    EXPECT_TRUE(said);
}

TEST(Replay, RefusesAnotherVersionOrOtherContentAndKeepsACutOffSession) {
    Recorded rec;
    Record(rec);
    std::vector<std::string> lines = GameAppRun::Lines(rec.session);
    ASSERT_GT(lines.size(), 3u);
    auto rewrite = [&](const std::string& name, json header, size_t keep, const std::string& tail) {
        std::ofstream out(rec.dir.File(name));
        out << header.dump() << "\n";
        for (size_t i = 1; i < keep; ++i) out << lines[i] << "\n";
        out << tail;
        return rec.dir.File(name);
    };
    const json header = json::parse(lines[0]);
    json otherGame = header, otherContent = header;
    otherGame["game"] = "0.0.1";
    otherContent["content"] = "0000000000000000";
    json noName = header;
    noName["files"][""] = "x";  // the private folder itself
    struct Case {
        std::string file;
        int code;
        std::string message;
    } cases[] = {
        {rewrite("game.jsonl", otherGame, lines.size(), ""), 1, "recorded by Whirlwood 0.0.1"},
        {rewrite("content.jsonl", otherContent, lines.size(), ""), 1, "other content"},
        {rewrite("noname.jsonl", noName, lines.size(), ""), 1, "names a start file outside its data folder"},
        {rewrite("garbage.jsonl", header, 2, "{\"t\":1}\n{\"end\":5}\n"), 1, "line 3: not a session event"},
        // Ticks that would wrap or never end, even on the last line.
        {rewrite("minus.jsonl", header, 2, "{\"end\":-1}\n"), 1, "line 3: \"end\" -1 is not a tick from 0 to 100000000"},
        {rewrite("huge.jsonl", header, 2, "{\"t\":900000000000,\"in\":{}}\n{\"end\":5}\n"), 1,
         "line 3: \"t\" 900000000000 is not a tick"},
        // A crash cuts the last line short: everything before it still plays.
        {rewrite("cut.jsonl", header, lines.size() - 1, "{\"t\":29"), 0, ""},
    };
    for (const Case& c : cases) {
        auto r = GameAppRun::With({"--headless", "--replay", c.file});
        EXPECT_EQ(r.code, c.code) << c.file << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

// NOTE: the window is started as a child and stopped with SIGINT, which POSIX has and
// Windows does not.
#if defined(WHIRLWOOD_HAS_SDL) && !defined(_WIN32)
// As a player sending a bug report would: the bot plays in the (invisible) window, the
// player quits with Ctrl+C, and the session the window kept plays again headless to the
// score and stage the window saved.
TEST(Replay, AWindowSessionPlaysAgainHeadlessToWhatTheWindowSaved) {
    using testsupport::GameProcess;
    if (!std::filesystem::exists(GameProcess::Executable())) GTEST_SKIP() << "the game is not built";
    testsupport::TempDir dir;
    const std::string data = dir.path() + "/data";
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t pid = GameProcess::Start(data, pipeFds[1], {"--autoplay", "--seed", "7"});
    close(pipeFds[1]);
    std::string log;
    if (!GameProcess::WaitForLine(pipeFds[0], "banner shown", log)) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        close(pipeFds[0]);
        GTEST_SKIP() << "no invisible window on this machine: " << log;
    }
    std::this_thread::sleep_for(std::chrono::seconds(4));  // the bot throws a few knives
    kill(pid, SIGINT);
    GameProcess::WaitForLine(pipeFds[0], "window closed", log);
    waitpid(pid, nullptr, 0);
    close(pipeFds[0]);

    std::vector<std::string> sessions;
    for (const auto& entry : std::filesystem::directory_iterator(data + "/replays")) sessions.push_back(entry.path());
    ASSERT_EQ(sessions.size(), 1u) << log;
    backend::NativeFileStore files;
    engine::Preferences saved(files, data);
    int inputs = 0;
    for (const std::string& line : GameAppRun::Lines(sessions[0])) inputs += line.find("\"in\"") != std::string::npos;
    ASSERT_GT(inputs, 1) << "the bot pressed nothing in the window: " << log;

    const std::string trace = dir.File("replayed.jsonl");
    auto r = GameAppRun::With({"--headless", "--replay", sessions[0], "--trace", trace});
    ASSERT_EQ(r.code, 0) << r.err;
    const json last = json::parse(GameAppRun::Lines(trace).back());
    EXPECT_EQ(last["highScore"], saved.GetInt("HighScore"));
    EXPECT_EQ(last["highStage"], saved.GetInt("HighStage", 1));
}
#endif

}  // namespace
