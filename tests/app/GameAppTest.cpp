// The game executable's command line, run in-process: the headless trace, bad options and
// content that fails the check.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "app/GameApp.h"
#include "backend/NativeFileStore.h"
#include "engine/DateTime.h"
#include "engine/Preferences.h"
#include "game/data/Keys.h"
#include "support/GameAppRun.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

using Result = testsupport::GameAppRun;

// Runs the game's command line in-process through RunGame and judges it by exit code, messages and
// the trace, a file with one JSON object per tick. Scripted taps, keys and presses are tied to
// tick numbers, and a temporary data folder keeps a test's saves to itself. Some tests write
// preferences into that folder before the run or read them after it, and others run the game twice
// on the same script or folder. Exit code 0 stands for a finished run, 1 for a run that failed and
// 2 for a refused command line.
Result RunGame(const std::vector<std::string>& args) { return testsupport::GameAppRun::With(args); }

TEST(GameApp, HeadlessTraceShowsTheRunStatesInOrder) {
    testsupport::TempDir dir;
    std::string trace = dir.File("run.jsonl");
    // Play at tick 10, then throw every 30 ticks: the first stage clears, the
    // next begins, and two quick throws at a still spot are not needed to see the flow.
    Result r = RunGame({"--headless", "--ticks", "400", "--seed", "3", "--data-dir", dir.path(), "--trace", trace,
                        "--tap", "10:btnPlay", "--press", "40,70,100,130,160,190,220,250,280,310,340,370"});
    ASSERT_EQ(r.code, 0) << r.err;
    std::ifstream in(trace);
    std::vector<std::string> states;
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
        auto j = nlohmann::json::parse(line);
        ++lines;
        // lines was just raised, so this demands that ticks start at 1 and that none is skipped or
        // written twice.
        EXPECT_EQ(j["tick"].get<int>(), lines);
        for (const char* field : {"gameStatus", "modePlay", "stage", "countStage", "countKnifeNextStage", "score",
                                  "targetAngle", "knives", "sounds", "log", "level", "currentExp", "expNextLevel",
                                  "ad", "shopPage", "knifeSelect", "owned"})
            ASSERT_TRUE(j.contains(field)) << field;
        EXPECT_TRUE(j["ad"].is_null()) << "no advert covers a run without videos";
        std::string s = j["gameStatus"];
        // Keeps a state only when it differs from the one before, so a long stretch of Play ticks
        // counts once and the list reads as the order of changes.
        if (states.empty() || states.back() != s) states.push_back(s);
    }
    EXPECT_EQ(lines, 400);
    // Must stop the test here if it fails: the next check copies the first four entries.
    ASSERT_GE(states.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(states.begin(), states.begin() + 4),
              (std::vector<std::string>{"None", "Play", "Win", "Play"}));
}

// A video that never answers holds the game: the trace ends on the tick it opened, with
// the advert named, and the revive's countdown where it stood.
TEST(GameApp, AHeldVideoHoldsTheGameAndTheTraceNamesIt) {
    testsupport::TempDir dir;
    std::string trace = dir.File("held.jsonl");
    // The tap on btnContinue at tick 120 is what opens the video. With "hold" it never answers, so
    // of the 600 ticks asked for 120 are traced, and the run still ends with code 0.
    Result r = RunGame({"--headless", "--ticks", "600", "--data-dir", dir.path(), "--trace", trace, "--debug-keys",
                        "--ads", "hold", "--tap", "5:btnPlay,120:btnContinue", "--key", "60:E"});
    ASSERT_EQ(r.code, 0) << r.err;
    std::ifstream in(trace);
    std::string line, last;
    int lines = 0;
    while (std::getline(in, line)) {
        last = line;
        ++lines;
    }
    EXPECT_EQ(lines, 120);
    auto j = nlohmann::json::parse(last);
    EXPECT_EQ(j["ad"], "rewarded");
    EXPECT_EQ(j["popup"], "Revive");
}

TEST(GameApp, TapsByNameWalkTheScreensAndTheTraceShowsThem) {
    testsupport::TempDir dir;
    std::string trace = dir.File("screens.jsonl");
    // Buttons are named both bare and by path, as in UIPowerUp/Frame/btnBack. The tap on
    // btnNowhere is meant to miss, and the pause and resume at the end must add no screen or popup
    // to the lists below.
    Result r = RunGame({"--headless", "--ticks", "150", "--data-dir", dir.path(), "--trace", trace, "--tap",
                        "40:btnPowerUp,70:btnNowhere,80:UIPowerUp/Frame/btnBack,120:btnSetting", "--key", "130:Tab",
                        "--app", "140:pause,141:resume"});
    ASSERT_EQ(r.code, 0) << r.err;
    std::ifstream in(trace);
    std::string line;
    std::vector<std::string> screens, popups;
    std::vector<std::vector<std::string>> buttonLists;
    bool missingLogged = false;
    while (std::getline(in, line)) {
        auto j = nlohmann::json::parse(line);
        std::string screen = j["screen"], popup = j["popup"];
        // Screens and popups are recorded on change only, so going to the power-ups and back gives
        // three entries, with Home twice.
        if (screens.empty() || screens.back() != screen) screens.push_back(screen);
        if (popups.empty() || popups.back() != popup) popups.push_back(popup);
        if (j.contains("buttons")) buttonLists.push_back(j["buttons"].get<std::vector<std::string>>());
        // The last tick that mentions the missing button decides the flag, so a message that came
        // at tick 70 and again later would fail the test.
        for (auto& l : j["log"])
            if (l.get<std::string>().find("btnNowhere") != std::string::npos) missingLogged = j["tick"] == 70;
    }
    EXPECT_EQ(screens, (std::vector<std::string>{"Home", "Power", "Home"}));
    EXPECT_EQ(popups, (std::vector<std::string>{"None", "Setting"}));
    // Four lists at least: home, power-ups, home again and the settings popup. The indexing below
    // relies on this check having passed.
    ASSERT_GE(buttonLists.size(), 4u) << "written on the ticks the list changes, not on every tick";
    EXPECT_EQ(buttonLists[0].front(), "btnPlay");
    EXPECT_EQ(buttonLists[1].front(), "btnBack") << "then the locks, which say how their power-ups open";
    // The settings popup's layer: its close button first, then its switches.
    const std::vector<std::string>& settings = buttonLists.back();
    // front() on an empty vector is undefined, so this has to end the test rather than just note
    // the failure.
    ASSERT_FALSE(settings.empty());
    EXPECT_EQ(settings.front(), "btnHide");
    EXPECT_NE(std::find(settings.begin(), settings.end(), "btnSound"), settings.end());
    EXPECT_TRUE(missingLogged) << "a tap with no such button says so in that tick's log";
}

// NOTE: Windows has no error of its own for a name longer than a folder entry may be; it
// finds no such folder.
#ifdef _WIN32
constexpr const char* kNameTooLong = "is not a folder (No such file or directory)";
#else
// The bracketed part is the system's own error text. The case that uses it passes a folder name of
// 300 letters, more than the 255 bytes common file systems allow for one name.
constexpr const char* kNameTooLong = "is not a folder (File name too long)";
#endif

// Code 2 keeps a bad command line apart from content that fails its check, which ends with 1. The
// text in mentions is only a part of the message, enough to show that the right option or value
// was blamed.
TEST(GameApp, BadCommandLinesExitWithTwoAndSayWhy) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // Several cases sit just outside a limit: 0 and 100000001 for a tick count of 1 to 100000000,
    // tick 0 for an advance although ticks start at 1, and 500 across a screen 450 wide. In the
    // last case out.jsonl and ./out.jsonl are one file spelled two ways, so comparing the option
    // texts would not catch the clash.
    for (const Case& c : std::vector<Case>{{{"--frobnicate"}, "--frobnicate"},
                                           {{"--headless"}, "--ticks"},
                                           {{"--headless", "--ticks", "ten"}, "ten"},
                                           {{"--headless", "--ticks", "5", "--press", "4,x"}, "x"},
                                           {{"--headless", "--ticks", "5", "--key", "3:Wibble"}, "Wibble"},
                                           {{"--headless", "--ticks", "5", "--tap", "3"}, "TICK:NAME"},
                                           {{"--headless", "--ticks", "5", "--drag", "3:10,10:500,10:5"}, "450 x 800"},
                                           {{"--headless", "--ticks", "5", "--drag", "3:10,10:20,10:0"}, "--drag"},
                                           {{"--headless", "--ticks", "5", "--ads", "maybe"}, "maybe"},
                                           {{"--headless", "--ticks", "5", "--app", "3:sleep"}, "3:sleep"},
                                           {{"--headless", "--ticks", "5", "--clock", "2026-13-01 00:00:00"}, "2026-13"},
                                           {{"--headless", "--ticks", "5", "--advance", "3:-60"}, "3:-60"},
                                           {{"--headless", "--ticks", "5", "--advance", "0:60"}, "0:60"},
                                           {{"--clock", "2026-12-24 09:00:00"}, "without a window"},
                                           {{"--advance", "3:60"}, "without a window"},
                                           {{"--headless", "--ticks", "0"}, "from 1 to 100000000"},
                                           {{"--headless", "--ticks", "100000001"}, "from 1 to 100000000"},
                                           {{"--headless", "--ticks", "5", "--trace", ""}, "--trace needs a file"},
                                           {{"--ticks", "5", "--screenshot="}, "--screenshot needs a file"},
                                           {{"--headless", "--ticks", "5", "--content", ""}, "--content needs a folder"},
                                           {{"--headless", "--ticks", "5", "--content", std::string(300, 'c')},
                                            kNameTooLong},
                                           {{"--headless", "--ticks", "5", "--record", "out.jsonl", "--trace", "./out.jsonl"},
                                            "files of their own"}}) {
        Result r = RunGame(c.args);
        EXPECT_EQ(r.code, 2) << c.args.front();
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
    }
    // Asking for help is no error: the text goes to standard output and the code is 0.
    Result help = RunGame({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
}

TEST(GameApp, APressOrKeyAfterTheLastTickIsWarnedAbout) {
    testsupport::TempDir dir;
    // Tick 31 is the first one past the end of a 30 tick run, while the press at 10 is in range. A
    // late input is only warned about, so the run still succeeds.
    Result r = RunGame({"--headless", "--ticks", "30", "--data-dir", dir.path(), "--press", "10,31", "--key", "40:E"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("--press at tick 31 comes after the last tick (30)"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--key at tick 40"), std::string::npos) << r.err;
}

#ifndef _WIN32
// A full disk shows only when the output is flushed and closed: that is an error too. The
// disk is made "full" for this process by a file size limit (writes past it fail; POSIX
// only).
TEST(GameApp, AnOutputThatCannotBeWrittenFailsTheRun) {
    testsupport::TempDir dir;
    // The output path must be the last argument of each run, because the loop takes it from
    // args.back() before it adds the data folder.
    std::vector<std::vector<std::string>> runs = {{"--headless", "--ticks", "60", "--trace", dir.File("t.jsonl")}};
#ifdef WHIRLWOOD_HAS_SDL
    runs.push_back({"--ticks", "3", "--screenshot", dir.File("s.png")});
#endif
    for (auto args : runs) {
        const std::string output = args.back();
        args.insert(args.end(), {"--data-dir", dir.path()});
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        // By default SIGXFSZ ends the process. With the signal ignored, a write past the limit
        // fails with an error the game can report.
        auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft
        // one again afterwards. Sixty trace lines come to more than 4096 bytes, since the field
        // names alone take over 100 bytes a line.
        small.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &small);
        Result r = RunGame(args);
        // The limit and the signal handler belong to the whole test process, so they are restored
        // before the checks, whose own output could otherwise hit the limit.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldSignal);
        EXPECT_EQ(r.code, 1) << output;
        EXPECT_NE(r.err.find(output), std::string::npos) << r.err;
    }
}
#endif

TEST(GameApp, RefusesContentThatFailsTheCheckNamingFileAndRow) {
    testsupport::TempDir dir;
    fs::path content = fs::path(dir.path()) / "content";
    fs::copy(testsupport::GameHarness::ShippedContent(), content, fs::copy_options::recursive);
    // Break one stage row's rotation id.
    std::ifstream in(content / "stages.json");
    auto stages = nlohmann::json::parse(in);
    // Closes the reader before the same file is opened again for writing.
    in.close();
    // Row 12 counts from 0, so this is the thirteenth record. The rest of the file stays as
    // shipped, which leaves this id as the one reason to refuse it.
    stages[12]["rotateID"] = 31;
    std::ofstream(content / "stages.json") << stages.dump(2);
    Result r = RunGame({"--headless", "--ticks", "5", "--data-dir", dir.path(), "--content", content.string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("stages.json"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("12"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("rotateID"), std::string::npos) << r.err;
}

TEST(GameApp, TheClockOptionDecidesTheGiftTheTraceShows) {
    testsupport::TempDir dir;
    {
        // The inner scope ends the store and the preferences before the game opens the same
        // folder.
        backend::NativeFileStore files;
        engine::Preferences prefs(files, dir.path());
        // Ten minutes before the clock given to the run below, which makes the gift 8 on the very
        // first tick.
        prefs.SetString(Keys::Offline, "2026-12-24 08:50:00.000");
        prefs.SetInt(Keys::LeftHand, 0);
    }
    std::string trace = dir.File("run.jsonl");
    Result r = RunGame({"--headless", "--ticks", "2", "--data-dir", dir.path(), "--trace", trace, "--clock",
                        "2026-12-24 09:00:00"});
    ASSERT_EQ(r.code, 0) << r.err;
    std::ifstream in(trace);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    auto j = nlohmann::json::parse(line);
    EXPECT_EQ(j["gift"], 8);
    // The whole object is compared, so an added or missing setting fails here too. leftHand is the
    // one value this test stored itself.
    EXPECT_EQ(j["settings"], nlohmann::json({{"sound", 1}, {"vibration", 1}, {"leftHand", 0}, {"reducedMotion", 0}}));
}

// As a player would: quit, come back ten minutes later, find a gift of 8 apples on the
// home screen and take it tripled after a video.
TEST(GameApp, QuitThenComeBackLaterAndClaimTheGiftTripled) {
    testsupport::TempDir dir;
    // Quitting stores the time. The clock moves with the ticks, a sixtieth of a second each, so a
    // quit at tick 20 is stored as about 09:00:00.33.
    Result first = RunGame({"--headless", "--ticks", "30", "--data-dir", dir.path(), "--clock", "2026-12-24 09:00:00",
                            "--app", "20:quit"});
    ASSERT_EQ(first.code, 0) << first.err;
    std::string trace = dir.File("run.jsonl");
    // Starts one second past the ten minutes because of that third of a second: 09:10:01 is about
    // 600.7 s after the quit, while 09:10:00 would be about 599.7 s and fall short.
    Result second = RunGame({"--headless", "--ticks", "400", "--data-dir", dir.path(), "--clock",
                             "2026-12-24 09:10:01", "--trace", trace, "--ads", "success", "--tap",
                             "60:btnGift,120:btnClaimX3"});
    ASSERT_EQ(second.code, 0) << second.err;
    std::ifstream in(trace);
    std::vector<nlohmann::json> ticks;
    for (std::string line; std::getline(in, line);) ticks.push_back(nlohmann::json::parse(line));
    // Has to hold before the fixed indexes below are used. Index 100 is tick 101, between the tap
    // that opens the gift at 60 and the claim at 120.
    ASSERT_EQ(ticks.size(), 400u);
    EXPECT_EQ(ticks[0]["gift"], 8);
    EXPECT_EQ(ticks[0]["apples"], 0);
    EXPECT_EQ(ticks[100]["popup"], "Gift");
    // The player started with 0 apples, so the tripled gift gives 3 x 8 = 24.
    EXPECT_EQ(ticks.back()["apples"], 24);
    EXPECT_EQ(ticks.back()["gift"], 0);
    EXPECT_EQ(ticks.back()["popup"], "None");
}

// The game's own ways of quitting end a headless run as they end the window's: one more
// tick in which the game hears that it quits, and a run under way is recorded.
TEST(GameApp, TheQuitButtonAndEscAtHomeEndTheHeadlessRunOnceAnswered) {
    struct Case {
        const char* what;
        std::vector<std::string> input;
        int lastTick, runsPlayed;
    };
    // lastTick is the tick of the confirming input plus one: btnYes at 140 ends the run at 141,
    // and Enter at 60 ends it at 61, far short of the 400 asked for. The first case quits out of a
    // run, which counts as played. The second never starts one.
    const Case cases[] = {
        {"quit on the pause card", {"--tap", "10:btnPlay,130:btnQuit,140:btnYes", "--key", "100:Esc"}, 141, 1},
        {"Esc on the home screen", {"--key", "50:Esc,60:Enter"}, 61, 0},
    };
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        std::string trace = dir.File("run.jsonl");
        std::vector<std::string> args{"--headless", "--ticks", "400", "--data-dir", dir.path(), "--trace", trace};
        args.insert(args.end(), c.input.begin(), c.input.end());
        Result r = RunGame(args);
        ASSERT_EQ(r.code, 0) << c.what << ": " << r.err;
        std::ifstream in(trace);
        std::string line, last;
        while (std::getline(in, line)) last = line;
        // An empty trace leaves last empty, and parsing that throws, so a run that wrote nothing
        // fails here.
        auto j = nlohmann::json::parse(last);
        EXPECT_EQ(j["tick"], c.lastTick) << c.what;
        EXPECT_EQ(j["stats"]["runsPlayed"], c.runsPlayed) << c.what;
    }
}

TEST(GameApp, AnAdvanceMovesTheClockAtItsTick) {
    testsupport::TempDir dir;
    // The clock jumps ten minutes just before the quit, so the quit stores 09:10.
    Result r = RunGame({"--headless", "--ticks", "30", "--data-dir", dir.path(), "--clock", "2026-12-24 09:00:00",
                        "--advance", "20:600", "--app", "20:quit"});
    ASSERT_EQ(r.code, 0) << r.err;
    backend::NativeFileStore files;
    engine::Preferences prefs(files, dir.path());
    auto stored = engine::DateTime::Parse(prefs.GetString(Keys::Offline));
    ASSERT_TRUE(stored.has_value()) << prefs.GetString(Keys::Offline);
    // The start at 09:00:00 plus the 600 s jump plus 20 ticks of a sixtieth makes 09:10:00.33. The
    // tolerance of 0.02 s is a little more than one tick, so a quit stored one tick earlier or
    // later passes and a missing jump does not.
    EXPECT_NEAR(engine::DateTime::SecondsBetween({2026, 12, 24, 9, 10, 0, 0}, *stored), 20.0 / 60, 0.02);
}

}  // namespace

#ifndef _WIN32
// SIGTERM (and SIGINT) end a headless run the ordinary way: a last tick that quits, and
// every save still gathering in the writer reaches the disk.
TEST(GameApp, TerminatedRunQuitsPolitelyAndKeepsItsSaves) {
    testsupport::TempDir dir;
    const std::string trace = dir.File("run.jsonl");
    // The game runs in a child process because the signal is sent to a whole process and must not
    // reach the test itself.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::freopen("/dev/null", "w", stderr);
        // _exit leaves at once, without running destructors or exit handlers the child inherited
        // from the test program. The tick count is the largest allowed, so the run is still going
        // when the signal arrives.
        _exit(RunGame({"--headless", "--ticks", "100000000", "--data-dir", dir.path(), "--trace", trace}).code);
    }
    // Running once the trace shows ticks; the start-up inventory save is then still
    // gathering (it waits a fraction of a second before it writes).
    while (!fs::exists(trace) || fs::file_size(trace) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(kill(child, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Tells a run that left by itself from one the signal killed, which is what SIGTERM does to a
    // process that does not handle it.
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(dir.File("iventory.fun"));
    std::string record;
    std::getline(in, record);
    EXPECT_NE(record.find("\"type\":\"SaveIventory\""), std::string::npos) << record;
}
#endif

namespace {

// Entry i holds tick i + 1. A file that cannot be opened gives an empty list.
std::vector<nlohmann::json> ReadTrace(const std::string& path) {
    std::vector<nlohmann::json> ticks;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) ticks.push_back(nlohmann::json::parse(line));
    return ticks;
}

// The same taps and throws, once as it comes and once with reduced motion on.
std::vector<nlohmann::json> PlayQuickThrows(bool reduced) {
    testsupport::TempDir dir;
    // The setting is stored before the game starts and is left unset for the plain run. The script
    // and the seed are the same for both, so the traces can be compared tick by tick.
    if (reduced) {
        backend::NativeFileStore files;
        engine::Preferences(files, dir.path()).SetInt(Keys::ReducedMotion, 1);
    }
    std::string presses;
    // Builds "110,116,122" and so on up to 698: 99 throws, six ticks apart, starting 20 ticks
    // after btnPlay is tapped. The comma goes in front of each number but the first.
    for (int t = 110; t < 700; t += 6) presses += (presses.empty() ? "" : ",") + std::to_string(t);
    std::string trace = dir.File("run.jsonl");
    Result r = RunGame({"--headless", "--ticks", "760", "--seed", "5", "--data-dir", dir.path(), "--trace", trace,
                        "--ads", "hold", "--tap", "10:btnSetting,50:btnHide,90:btnPlay", "--press", presses});
    // An ASSERT cannot be used here because it returns without a value, and this function returns
    // the trace.
    EXPECT_EQ(r.code, 0) << r.err;
    return ReadTrace(trace);
}

}  // namespace

TEST(GameApp, ReducedMotionChangesOnlyWhatTheEyeSees) {
    std::vector<nlohmann::json> plain = PlayQuickThrows(false), calm = PlayQuickThrows(true);
    // The loop uses one index for both traces, so unequal lengths must stop the test first.
    ASSERT_EQ(plain.size(), calm.size());
    double plainShake = 0, plainBounce = 0, calmMotion = 0;
    bool failed = false;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        plainShake = std::max(plainShake, plain[i]["effects"]["shake"].get<double>());
        plainBounce = std::max(plainBounce, plain[i]["effects"]["bounce"].get<double>());
        calmMotion = std::max({calmMotion, calm[i]["effects"]["shake"].get<double>(),
                               calm[i]["effects"]["bounce"].get<double>()});
        failed = failed || plain[i]["gameStatus"] == "EndGame";
        // Works on copies, so the entries removed below stay in the traces themselves.
        nlohmann::json a = plain[i], b = calm[i];
        // The top layer's buttons are where they stand mid-animation (reading order, and
        // which of them a shrinking popup still shows): that is the look being changed.
        for (auto* j : {&a, &b}) {
            // Drops what reduced motion may change: the buttons, the effects and the setting
            // itself. Whatever else the two ticks hold has to match.
            j->erase("buttons");
            j->erase("effects");
            (*j)["settings"].erase("reducedMotion");
        }
        // Stops at the first tick that differs, since later ones would probably differ as well and
        // bury the cause.
        ASSERT_EQ(a, b) << "tick " << i + 1;
    }
    EXPECT_TRUE(failed) << "the throws must end in a failed one, or there is no shake to compare";
    EXPECT_GT(plainShake, 0.0) << "a failed throw shakes the screen";
    EXPECT_GT(plainBounce, 0.0) << "a landing knife bounces the target";
    // Covers shake and bounce together, as the largest value seen in the calm run.
    EXPECT_EQ(calmMotion, 0.0);
}

namespace {

// The language each run of the command line plays in, read from its first trace line.
std::string TraceLanguage(const std::vector<std::string>& extra) {
    testsupport::TempDir dir;
    std::vector<std::string> args = {"--headless", "--ticks", "1", "--data-dir", dir.path(), "--trace",
                                     dir.File("t.jsonl")};
    args.insert(args.end(), extra.begin(), extra.end());
    Result r = RunGame(args);
    // A failed run comes back as text, so callers can check for a refusal with the same comparison
    // as for a language.
    if (r.code != 0) return "exit " + std::to_string(r.code) + ": " + r.err;
    std::ifstream in(dir.File("t.jsonl"));
    std::string line;
    std::getline(in, line);
    return nlohmann::json::parse(line)["language"];
}

TEST(GameApp, TheTraceNamesTheLanguageChosenOnTheCommandLine) {
    EXPECT_EQ(TraceLanguage({}), "en") << "headless runs ignore the locale";
    // The country and the encoding are dropped when only the bare language matches, while pt-BR
    // below keeps its country and comes back as pt_BR.
    EXPECT_EQ(TraceLanguage({"--language", "de_DE.UTF-8"}), "de");
    EXPECT_EQ(TraceLanguage({"--system-language", "ja,pt-BR,fr"}), "pt_BR") << "the first one the game speaks";
    // Neither system language is spoken by the game, so it falls back to English.
    EXPECT_EQ(TraceLanguage({"--system-language", "ja,zh"}), "en");
    // The game's own option wins over the system's list.
    EXPECT_EQ(TraceLanguage({"--system-language", "ru", "--language", "uk"}), "uk");
    // An unknown --language is refused as a bad command line, unlike an unknown system language.
    // rfind with position 0 looks only at the start of the text, so this is a prefix test.
    EXPECT_EQ(TraceLanguage({"--language", "xx"}).rfind("exit 2", 0), 0u);
}

}  // namespace
