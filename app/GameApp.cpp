#include "app/GameApp.h"

#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <filesystem>
#include <iostream>

#include "app/GameOptions.h"
#include "app/QuitSignals.h"
#include "app/TraceWriter.h"
#include "backend/headless/HeadlessHost.h"
#include "backend/posix/PosixFileStore.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/data/ContentFolder.h"
#include "game/art/ArtLibrary.h"
#include "game/scene/GameScene.h"
#include "game/scene/SceneAssets.h"
#ifdef WHIRLWOOD_HAS_SDL
#include "backend/sdl/SdlHost.h"
#include "backend/sdl/SdlScreenshot.h"
#endif

namespace {

#ifdef __GLIBC__
constexpr int kMmapThresholdBytes = 128 * 1024;  // glibc's own starting value
#endif

std::string ExecutablePath(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return self.string();
    return argv0 ? argv0 : "";
}

int Fail(const std::string& message, int code) {
    std::cerr << "whirlwood: " << message << "\n";
    return code;
}

int RunHeadless(const GameOptions& o, const std::string& dataDir, const GameScene::Options& sceneOptions) {
    backend::HeadlessHost host(dataDir, o.seed);
    std::string error;
    if (!GameScene::Build(host.engine(), sceneOptions, error)) return Fail(error, 1);
    // A tap in the lower half of the screen, where a player throws from.
    for (auto tick : o.presses) host.PressAt(tick, {0, -400});
    for (auto& [tick, key] : o.keys) host.KeyAt(tick, key);
    TraceWriter trace;
    if (!o.traceFile.empty() && !trace.Open(o.traceFile, error)) return Fail(error, 1);
    engine::Log::TakeLines();
    QuitSignals quitSignals;
    for (int i = 0; i < *o.ticks; ++i) {
        // Interrupted: this tick is the last one, and the game hears that it quits.
        const bool last = QuitSignals::Requested();
        if (last) host.QuitAt(host.nextTick());
        host.Tick();
        auto lines = engine::Log::TakeLines();
        if (!o.traceFile.empty()) trace.Write(host, host.engine().tickCount(), lines);
        if (last) break;
    }
    if (!o.traceFile.empty() && !trace.Good()) return Fail("could not finish writing " + o.traceFile, 1);
    if (!o.screenshotFile.empty()) {
#ifdef WHIRLWOOD_HAS_SDL
        if (!backend::SdlScreenshot::RenderToPng(host.engine(), o.screenshotFile, 720, 1280, &error))
            return Fail(error, 1);
#else
        return Fail("this build has no renderer for --screenshot", 1);
#endif
    }
    return 0;
}

}  // namespace

int GameApp::Run(int argc, char** argv) {
#ifdef __GLIBC__
    // Big buffers (a picture being painted, a clip being made) come straight from the
    // system and go back to it when freed. Left to itself glibc raises this threshold
    // after the first such buffer is freed, and every later one stays in its heaps for
    // the rest of the process.
    mallopt(M_MMAP_THRESHOLD, kMmapThresholdBytes);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    GameOptions o;
    std::string error;
    if (!GameOptions::Parse(args, o, error)) {
        std::cerr << "whirlwood: " << error << "\n" << GameOptions::Usage();
        return 2;
    }
    if (o.help) {
        std::cout << GameOptions::Usage();
        return 0;
    }
    GameScene::Options sceneOptions;
    sceneOptions.contentDir = ContentFolder::Locate(o.contentDir, ExecutablePath(argv[0]));
    sceneOptions.debugKeys = o.debugKeys;
    if (!o.contentDir.empty() && !std::filesystem::is_directory(o.contentDir))
        return Fail("--content: " + o.contentDir + " is not a folder", 2);

    backend::PosixFileStore files;
    auto dataDir = engine::DataFolder::Prepare(files, o.dataDir, engine::DataFolder::ProcessEnvironment);
    if (!dataDir) return Fail("no usable data folder (see the message above)", 1);

    if (o.headless || !o.screenshotFile.empty()) return RunHeadless(o, *dataDir, sceneOptions);

#ifdef WHIRLWOOD_HAS_SDL
    backend::SdlRunOptions window;
    window.dataFolder = *dataDir;
    window.seed = o.seedGiven ? o.seed : engine::Random::FreshSeed();
    window.fullscreen = o.fullscreen;
    window.buildScene = [sceneOptions](engine::Engine& e, std::string& err) {
        return GameScene::Build(e, sceneOptions, err);
    };
    // A window paints pictures ahead of use (the next stage's while this one is played; a
    // run that draws nothing paints none). The home screen's backdrop, its one costly
    // picture, is painted while the window opens; the sound starts with the scene.
    const SceneAssets& assets = SceneAssets::Get();
    assets.art().cache().SetPaintAhead(true);
    if (engine::SpriteRef backdrop = assets.art().Find("bg")) backdrop->Prefetch();
    return backend::SdlHost::Run(window);
#else
    return Fail("this build has no window; use --headless", 1);
#endif
}
