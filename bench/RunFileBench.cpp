// A ten-minute run's file: how big it is and how long --verify takes over it, with the
// goals beside them (at most 50 KB, under a second). The run is the bot's play of seed 3
// (it reaches the endless stretches) given back as a player's input, so it counts among
// the best and is kept.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "game/data/RunFile.h"
#include "support/GameAppRun.h"
#include "support/PlayerScript.h"
#include "support/TempDir.h"

namespace {

constexpr int kTenMinutes = 36000;

void BM_TenMinuteRunFile(benchmark::State& state) {
    using testsupport::GameAppRun;
    testsupport::TempDir dir;
    const std::string session = dir.File("bot.jsonl"), data = dir.path() + "/player";
    GameAppRun::With({"--headless", "--autoplay", "--ticks", std::to_string(kTenMinutes + 60), "--seed", "3",
                      "--data-dir", dir.path() + "/bot", "--record", session});
    std::vector<std::string> args = testsupport::AsPlayerInput(session);
    args.insert(args.end(), {"--headless", "--data-dir", data, "--ticks", std::to_string(kTenMinutes + 60), "--seed",
                             "3", "--app", std::to_string(kTenMinutes + 30) + ":quit"});
    GameAppRun::With(args);
    // The run that ended with the quit holds the whole ten minutes.
    std::string file;
    std::uintmax_t bytes = 0;
    for (const auto& e : std::filesystem::directory_iterator(RunFile::Folder(data)))
        if (e.file_size() > bytes) bytes = e.file_size(), file = e.path().string();
    double seconds = 0;
    int verified = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        verified += GameAppRun::With({"--verify", file}).code == 0;
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["file_kb"] = double(bytes) / 1024.0;
    state.counters["verify_s"] = seconds / double(state.iterations());
    state.counters["verified"] = verified == int(state.iterations());
    state.SetLabel("goals: file_kb <= 50, verify_s < 1");
}
BENCHMARK(BM_TenMinuteRunFile)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
