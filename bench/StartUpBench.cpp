// The game as a player starts it: a fresh process (SDL's offscreen video driver, so no
// display is needed) from exec to the loading card and to the home screen's first frame,
// and its peak resident memory there. Goals are relative to a bare SDL2 window on the
// same machine: tools/measure-window.sh sets the two side by side.
#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "support/TempDir.h"

namespace {

long long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// "name ns" pairs the game printed, read from its stderr file.
std::map<std::string, long long> Milestones(const std::string& log) {
    std::ifstream in(log);
    std::map<std::string, long long> out;
    std::string tag, name;
    long long ns;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream s(line);
        if (s >> tag >> name >> ns && tag == "whirlwood-probe") out[name] = ns;
    }
    return out;
}

double PeakResidentMiB(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    long kib = 0;
    while (in >> key)
        if (key == "VmHWM:" && in >> kib) break;
    return double(kib) / 1024.0;
}

void BM_ProcessStartUp(benchmark::State& state) {
    const std::string game = std::string(WHIRLWOOD_BINARY_DIR) + "/whirlwood";
    for (auto _ : state) {
        testsupport::TempDir dir;
        const std::string log = dir.File("probe.log");
        const long long start = NowNs();
        pid_t child = fork();
        if (child == 0) {
            std::freopen(log.c_str(), "w", stderr);
            std::freopen("/dev/null", "w", stdout);
            setenv("WHIRLWOOD_STARTUP_PROBE", "1", 1);
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            execl(game.c_str(), game.c_str(), "--data-dir", dir.path().c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        std::map<std::string, long long> marks;
        for (int i = 0; i < 1000 && !marks.count("home-frame"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            marks = Milestones(log);
        }
        const double rss = PeakResidentMiB(child);
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        if (!marks.count("home-frame")) {
            state.SkipWithError("the game never showed its home screen (see its log)");
            break;
        }
        state.counters["first_frame_ms"] = double(marks["first-frame"] - start) / 1e6;
        state.counters["home_frame_ms"] = double(marks["home-frame"] - start) / 1e6;
        state.counters["peak_rss_mib"] = rss;
    }
    state.SetLabel("goals: first frame <= 2 x, home <= 1.5 x a bare window's; memory <= bare + 40 MiB");
}
BENCHMARK(BM_ProcessStartUp)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
