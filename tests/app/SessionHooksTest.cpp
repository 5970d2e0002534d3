// The best runs keep their replays, as a player finds them in the data folder: one file per
// run among the ten best, gone when the run drops out, none for the bot.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "backend/NativeFileStore.h"
#include "game/data/RunFile.h"
#include "support/GameAppRun.h"
#include "support/PlayerScript.h"
#include "support/TempDir.h"

namespace {

using testsupport::GameAppRun;
using nlohmann::json;

std::vector<std::string> RunFiles(const std::string& data) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(RunFile::Folder(data), ec))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

json Records(const std::string& data) { return json::parse(GameAppRun::Lines(data + "/records.fun").at(0)); }

GameAppRun Play(const std::string& data, std::vector<std::string> args) {
    args.insert(args.begin(), {"--headless", "--data-dir", data});
    return GameAppRun::With(args);
}

TEST(KeptRuns, EveryRunAmongTheBestHasItsOwnSmallFile) {
    testsupport::TempDir dir;
    const std::string data = dir.path() + "/data";
    auto r = Play(data, testsupport::RepeatedRuns(5000));
    ASSERT_EQ(r.code, 0) << r.err;
    const json runs = Records(data)["runs"];
    ASSERT_GE(runs.size(), 3u) << "three runs or more were played";
    std::vector<std::string> want;
    for (const auto& run : runs) want.push_back(RunFile::NameFor(run["score"], run["date"]));
    std::sort(want.begin(), want.end());
    EXPECT_EQ(RunFiles(data), want);
    backend::NativeFileStore files;
    for (const auto& run : runs) {
        std::string text, error;
        RunClaim claim;
        ASSERT_TRUE(RunFile::Open(files, RunFile::PathFor(data, {run["score"], run["stage"], 0, run["date"]}), text,
                                  claim, error))
            << error;
        EXPECT_EQ(claim.score, run["score"].get<int>());
        EXPECT_EQ(claim.stage, run["stage"].get<int>());
        EXPECT_LT(claim.firstTick, claim.lastTick);
    }
}

// The ten best were runs of 1; three better runs push the three oldest of them out.
TEST(KeptRuns, ARunThatDropsOutOfTheTenTakesItsFileWithIt) {
    testsupport::TempDir dir;
    const std::string data = dir.path() + "/data";
    backend::NativeFileStore files;
    ASSERT_TRUE(files.CreateDirectories(RunFile::Folder(data), nullptr));
    json runs = json::array();
    for (int i = 0; i < 10; ++i) {
        // Equal scores stand in the order they were played.
        const std::string date = "2025-06-" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1) + " 10:00:00.000";
        runs.push_back({{"score", 1}, {"stage", 1}, {"knife", 0}, {"date", date}});
        ASSERT_TRUE(files.WriteAtomic(RunFile::PathFor(data, {1, 1, 0, date}), "old", nullptr));
    }
    const json records = {{"type", "SaveRecords"}, {"version", 1},      {"runs", runs},         {"fastestWin", json::array()},
                          {"runsPlayed", 10},      {"knivesThrown", 10}, {"knivesLanded", 10},  {"applesEarned", 0},
                          {"applesSpent", 0},      {"bossesBeaten", 0},  {"bestStage", 1}};
    ASSERT_TRUE(files.WriteAtomic(data + "/records.fun", records.dump(), nullptr));
    auto r = Play(data, testsupport::RepeatedRuns(2400));
    ASSERT_EQ(r.code, 0) << r.err;
    const json best = Records(data)["runs"];
    ASSERT_EQ(best.size(), 10u);
    std::vector<std::string> want;
    int better = 0;
    for (const auto& run : best) {
        want.push_back(RunFile::NameFor(run["score"], run["date"]));
        better += run["score"].get<int>() > 1;
    }
    std::sort(want.begin(), want.end());
    EXPECT_GE(better, 1);
    EXPECT_EQ(RunFiles(data), want);
}

TEST(KeptRuns, TheBotsRunsNeverEnterTheTen) {
    testsupport::TempDir dir;
    const std::string data = dir.path() + "/data";
    // The bot plays on until the app quits in the middle of its run: counted, not kept.
    auto r = Play(data, {"--autoplay", "--ticks", "1500", "--app", "1400:quit"});
    ASSERT_EQ(r.code, 0) << r.err;
    const json records = Records(data);
    EXPECT_EQ(records["runsPlayed"], 1);
    EXPECT_TRUE(records["runs"].empty());
    EXPECT_TRUE(RunFiles(data).empty());
}

// A ten-minute run fits the records folder comfortably: the bot's throws, made by a player.
TEST(KeptRuns, ATenMinuteRunsFileStaysUnderFiftyKilobytes) {
    testsupport::TempDir dir;
    const std::string session = dir.File("bot.jsonl");
    constexpr int kTenMinutes = 36000;
    auto bot = Play(dir.path() + "/bot", {"--autoplay", "--ticks", std::to_string(kTenMinutes + 60), "--seed", "3",
                                          "--record", session});
    ASSERT_EQ(bot.code, 0) << bot.err;
    const std::string data = dir.path() + "/player";
    std::vector<std::string> args = testsupport::AsPlayerInput(session);
    args.insert(args.end(), {"--ticks", std::to_string(kTenMinutes + 60), "--seed", "3", "--app",
                             std::to_string(kTenMinutes + 30) + ":quit"});
    auto r = Play(data, args);
    ASSERT_EQ(r.code, 0) << r.err;
    // Every file holds its session from the start: the last one all ten minutes of it.
    const std::vector<std::string> kept = RunFiles(data);
    ASSERT_FALSE(kept.empty());
    std::uintmax_t largest = 0;
    for (const std::string& name : kept) largest = std::max(largest, std::filesystem::file_size(RunFile::Folder(data) + "/" + name));
    EXPECT_LT(largest, 50u * 1024u);
    RecordProperty("tenMinuteRunBytes", std::to_string(largest));
    auto v = GameAppRun::With({"--verify", RunFile::Folder(data) + "/" + kept.back()});
    EXPECT_EQ(v.code, 0) << v.out << v.err;
}

}  // namespace
