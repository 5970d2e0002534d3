#include "app/GameApp.h"

#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <filesystem>
#include <future>
#include <iostream>
#include <memory>

#include "app/CrashReport.h"
#include "app/ExecutablePath.h"
#include "app/GameOptions.h"
#include "app/ProcessExit.h"
#include "app/QuitSignals.h"
#include "app/RunVerifier.h"
#include "app/SessionHooks.h"
#include "app/TraceWriter.h"
#include "app/WatchSession.h"
#include "app/WindowScript.h"
#include "app/WindowSessions.h"
#include "backend/headless/HeadlessHost.h"
#include "backend/NativeFileStore.h"
#ifdef _WIN32
#include "backend/win32/Win32Language.h"
#endif
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Threads.h"
#include "game/data/ContentFolder.h"
#include "game/data/TextTable.h"
#include "game/art/ArtLibrary.h"
#include "game/scene/GameScene.h"
#include "game/scene/SceneAssets.h"
#include "game/screens/UIWatchBar.h"
#ifdef WHIRLWOOD_HAS_SDL
#include "backend/sdl/SdlFontFinder.h"
#include "backend/sdl/SdlHost.h"
#include "backend/sdl/SdlStartupProbe.h"
#endif
#if defined(WHIRLWOOD_HAS_SDL) && defined(__EMSCRIPTEN__)
#include "backend/web/WebConsole.h"
#endif
#if defined(WHIRLWOOD_HAS_SDL) && !defined(__EMSCRIPTEN__)
#include "backend/sdl/SdlScreenshot.h"
#define WHIRLWOOD_HAS_SCREENSHOT 1
#endif

namespace {

#ifdef __GLIBC__
constexpr int kMmapThresholdBytes = 128 * 1024;  // glibc's own starting value
#endif

#if defined(WHIRLWOOD_HAS_SDL) && !defined(__EMSCRIPTEN__)
constexpr int kWindowIconPx = 128;

// The window's icon: the build folder's (the icons target paints them beside the
// executables) or the installed one the menu entry shows. Empty when neither is there.
std::string WindowIconFile(const std::string& executablePath) {
    if (executablePath.empty()) return "";
    const std::filesystem::path dir = std::filesystem::path(executablePath).parent_path();
    const std::string size = std::to_string(kWindowIconPx);
    const std::filesystem::path candidates[] = {
        dir / "icons" / ("whirlwood-" + size + ".png"),
        dir / ".." / "share" / "icons" / "hicolor" / (size + "x" + size) / "apps" / "whirlwood.png"};
    for (const std::filesystem::path& candidate : candidates) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate.lexically_normal().string();
    }
    return "";
}
#endif

int Fail(const std::string& message, int code) {
    std::cerr << "whirlwood: " << message << "\n";
    return code;
}

// A watched run's bar as it stands where a headless watch stopped (for a screenshot).
void ShowWatchBar(engine::Engine& e, const SessionHooks& session) {
    if (!UIWatchBar::ins || !session.ReplayedRun()) return;
    const RunClaim claim = *session.ReplayedRun();
    UIWatchBar::ins->SetRun(claim.score, claim.date);
    UIWatchBar::State s;
    s.ended = e.tickCount() >= claim.lastTick;
    s.runSeconds = double(claim.lastTick - claim.firstTick + 1) / 60.0;
    s.playedSeconds = e.tickCount() >= claim.firstTick ? double(e.tickCount() - claim.firstTick + 1) / 60.0 : 0.0;
    UIWatchBar::ins->Present(s);
}

// After an error stopped the game: what it saved goes to the disk, the session's recording
// is finished, and a report says what happened.
int Crashed(const std::string& what, std::uint64_t tick, const std::string& dataDir, const std::string& replayFile) {
    const std::string report = CrashReport::Write(dataDir, what, tick, replayFile);
    return Fail(CrashReport::Line(what, tick, report), 70);
}

int RunHeadless(const GameOptions& o, std::string dataDir, GameScene::Options sceneOptions) {
    sceneOptions.watchBar = !o.watchFile.empty();
    // From the very start: a signal during start-up is a quit at the first tick, so that a
    // replay's private folder goes with the session instead of staying behind in /tmp.
    QuitSignals quitSignals;
    SessionHooks session;
    std::uint64_t seed = o.seed;
    std::string error;
    if (!session.KeepBotOffPlayerData(o, dataDir, error)) return Fail(error, 1);
    if (!session.Prepare(o, sceneOptions.contentDir, o.recordFile, dataDir, seed, error)) return Fail(error, 1);
    backend::HeadlessHost host(dataDir, seed, [&](engine::EngineServices& s) { session.WrapServices(s); });
    // Before the scene: the timed gift reads the clock when it is created.
    if (o.clock) host.clock().Set(*o.clock);
    for (auto& [tick, seconds] : o.clockJumps) host.AdvanceClockAt(tick, seconds);
    if (!GameScene::Build(host.engine(), sceneOptions, error)) return Fail(error, 1);
    // A tap in the lower half of the screen, where a player throws from.
    for (auto tick : o.presses) host.PressAt(tick, {0, -400});
    for (auto& [tick, key] : o.keys) host.KeyAt(tick, key);
    for (auto& [tick, name] : o.taps) host.TapAt(tick, name);
    for (auto& d : o.drags) host.DragAt(d.tick, GameOptions::ToCanvas(d.from), GameOptions::ToCanvas(d.to), d.ticks);
    for (auto& [tick, event] : o.appEvents) {
        if (event == GameOptions::AppEvent::Pause) host.PauseAt(tick);
        else if (event == GameOptions::AppEvent::Resume) host.ResumeAt(tick);
        else host.QuitAt(tick);
    }
    using Outcome = backend::ScriptedAdvertising::Outcome;
    host.ads().SetDefaultOutcome(o.ads == GameOptions::Ads::Success ? Outcome::Success
                                 : o.ads == GameOptions::Ads::Fail  ? Outcome::Failure
                                                                    : Outcome::Held);
    bool quitHeard = false;  // a quit event reached the game (scripted, replayed or ours)
    host.SetInputFilter([&](engine::InputFrame& frame) {
        session.BeforeTick(host.engine(), frame);
        quitHeard = quitHeard || frame.appQuit;
    });
    TraceWriter trace;
    if (!o.traceFile.empty() && !trace.Open(o.traceFile, error)) return Fail(error, 1);
    engine::Log::TakeLines();
    std::uint64_t ticks = o.ticks ? std::uint64_t(*o.ticks) : session.ReplayTicks().value_or(0);
    // A watch counts its ticks from the run's first one, up to a moment after its last.
    if (const auto run = session.ReplayedRun(); run && !o.watchFile.empty())
        ticks = std::min(run->lastTick + WatchSession::kEpilogueTicks,
                         o.ticks ? run->firstTick - 1 + ticks : run->lastTick + WatchSession::kEpilogueTicks);
    // Real time spent in the ticks, for comparing builds; the first second builds the
    // scene and is left out.
    constexpr int kWarmUpTicks = 60;
    // NOTE: no exception is meant to leave a tick; one that does still must not cost the
    // player the progress the tick before it saved.
    try {
        for (std::uint64_t i = 0; i < ticks; ++i) {
            // Interrupted, or the game asked to quit (a quit button, Esc at home): this tick is
            // the last one, and the game hears that it quits, as the window's game does. A
            // quit event the game has already heard lets the script go on.
            const bool last = QuitSignals::Requested() || (host.engine().quitRequested() && !quitHeard);
            if (last) host.QuitAt(host.nextTick());
            const std::uint64_t before = host.engine().tickCount();
            if (o.tickCost && i == kWarmUpTicks) {
                // The sounds are made on a thread of their own in the first second or two; on a
                // machine of two cores it would take its turns from the ticks being timed.
                SceneAssets::Get().WaitForClips();
                host.MeasureTicks();
            }
            host.Tick();
            session.AfterTick();
            if (host.engine().tickCount() == before) break;  // held behind an advert for good
            auto lines = engine::Log::TakeLines();
            if (!o.traceFile.empty()) trace.Write(host, host.engine().tickCount(), lines);
            if (last) break;
        }
    } catch (const std::exception& e) {
        host.FlushSaves();
        session.Finish();
        return Crashed(e.what(), host.engine().tickCount(), dataDir, o.recordFile);
    }
    session.Finish();
    if (!session.RecorderGood()) return Fail("could not finish writing " + o.recordFile, 1);
    if (!o.traceFile.empty() && !trace.Close(error)) return Fail(error, 1);
    if (o.tickCost && ticks > kWarmUpTicks) {
        double ms = host.MeanMeasuredTickMs();
        std::printf("tick cost: %.5f ms mean over %llu ticks\n", ms, static_cast<unsigned long long>(ticks - kWarmUpTicks));
    }
    if (!o.watchFile.empty()) ShowWatchBar(host.engine(), session);
    if (!o.screenshotFile.empty()) {
#ifdef WHIRLWOOD_HAS_SCREENSHOT
        if (!backend::SdlScreenshot::RenderToPng(host.engine(), o.screenshotFile, 720, 1280, &error))
            return Fail(error, 1);
#else
        return Fail("this build has no renderer for --screenshot", 1);
#endif
    }
    return 0;
}

#ifdef WHIRLWOOD_HAS_SDL
// What the window's first frames need besides the window, made while the window opens
// (most of that time is spent waiting on the display server and loading the GL driver):
// the art and sound tables, the home screen's backdrop (its one costly picture) and the
// font files' paths (fontconfig's first look-up reads its caches). A window paints
// pictures ahead of use (the next stage's while this one is played); a run that draws
// nothing paints none.
void WarmUp() {
    const SceneAssets& assets = SceneAssets::Get();
    assets.art().cache().SetPaintAhead(true);
    if (engine::SpriteRef backdrop = assets.art().Find("bg")) backdrop->Prefetch();
    backend::SdlFontFinder::Find();
}

int RunWindow(const GameOptions& o, std::string dataDir, const GameScene::Options& sceneOptions) {
    // Started when the video is up, joined before the scene is built, which reads what it
    // made.
    std::future<void> warmUp;
#ifdef __EMSCRIPTEN__
    // NOTE: in the browser SdlHost::Run returns at once and the page calls the frames from
    // then on, so the sessions must live as long as the page.
    WindowSessions* sessions = new WindowSessions(o, sceneOptions, dataDir);
#else
    // The sounds wait for the home screen: their synthesis would compete with opening the
    // window. (The page has no threads: there the synthesis stays inside the start-up, where
    // it holds up no frame.)
    GameScene::Options windowScene = sceneOptions;
    windowScene.soundLater = true;
    WindowSessions windowSessions(o, windowScene, dataDir);
    WindowSessions* sessions = &windowSessions;
#endif
    backend::SdlRunOptions window;
    std::string error;
    if (!sessions->First(window, error)) return Fail(error, 1);
#ifndef __EMSCRIPTEN__
    window.iconFile = WindowIconFile(ExecutablePath::Of(nullptr));
    window.exitAfterRun = true;  // main returns right after: the window goes at once
#endif
    window.videoReady = [&warmUp] {
        warmUp = std::async(engine::kHaveThreads ? std::launch::async : std::launch::deferred, WarmUp);
    };
    window.buildScene = [build = window.buildScene, &warmUp](engine::Engine& e, std::string& err) {
        if (warmUp.valid()) warmUp.get();
        return build(e, err);
    };
    // The scripted input goes in first, so the session records it as the player's; it
    // belongs to the first session (a watch's game hears only its recording).
    auto script = std::make_shared<WindowScript>(o);
    // The ticks played, for the crash report: the engine is gone when an error reaches us.
    auto ticksPlayed = std::make_shared<std::uint64_t>(0);
    window.beforeTick = [script, ticksPlayed, session = window.beforeTick](engine::Engine& e,
                                                                          engine::InputFrame& frame) {
        *ticksPlayed = e.tickCount();
        script->BeforeTick(e, frame);
        session(e, frame);
    };
    // Without threads the next stage's pictures are painted here, one group a frame, and
    // not in the tick that asks for them; in the page the console's lines wait for here too.
#ifdef __EMSCRIPTEN__
    WebConsole::Install();
#endif
    window.betweenFrames = [] {
        SceneAssets::Get().art().cache().PaintWaiting();
#ifdef __EMSCRIPTEN__
        WebConsole::Flush();
#endif
    };
    window.releaseUnused = [] { SceneAssets::Get().art().cache().ReleaseResident(); };
#ifndef __EMSCRIPTEN__
    window.homeShown = [] { SceneAssets::Get().StartSound(); };
#endif
#ifdef __EMSCRIPTEN__
    const int code = backend::SdlHost::Run(window);
#else
    int code = 0;
    try {
        code = backend::SdlHost::Run(window);
    } catch (const std::exception& e) {
        // The host is gone by now, and its save writer flushed everything on the way out.
        sessions->Finish();
        return Crashed(e.what(), *ticksPlayed, dataDir, sessions->RecordFile());
    }
#endif
#ifdef __EMSCRIPTEN__
    // What start-up wrote (a font or table that failed) shows now, frames or not.
    WebConsole::Flush();
    return code;
#else
    sessions->Finish();
    // The saves are on the disk and the recording is closed: nothing is left to do.
    backend::SdlStartupProbe::Mark("leaving");
    return ProcessExit::AfterWindow(code);
#endif
}
#endif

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
    for (const std::string& warning : o.warnings) std::cerr << "whirlwood: warning: " << warning << "\n";
#ifndef __EMSCRIPTEN__
    // A player's terminal hears what went wrong; what the game is doing is for --verbose
    // and the trace. (The page's console is a developer's, and keeps every line.)
    engine::Log::SetConsoleLevel(o.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
#endif
    if (o.help) {
        std::cout << GameOptions::Usage();
        return 0;
    }
    backend::NativeFileStore files;
    GameScene::Options sceneOptions;
    sceneOptions.contentDir = ContentFolder::Locate(files, o.contentDir, ExecutablePath::Of(argv[0]));
    sceneOptions.debugKeys = o.debugKeys;
    sceneOptions.language = o.language;
    // NOTE: a headless run never reads the locale, so traces and screenshots of scripted
    // runs come out the same on every machine.
    sceneOptions.systemLanguage = o.systemLanguage;
    if (sceneOptions.systemLanguage.empty() && !o.headless && o.screenshotFile.empty())
#ifdef _WIN32
        sceneOptions.systemLanguage = TextTable::MatchFirst(backend::Win32Language::UserLanguages());
#else
        sceneOptions.systemLanguage = TextTable::FromEnvironment();
#endif
#ifdef __EMSCRIPTEN__
    // A page cannot quit: stopping its loop would leave a frozen picture. Its player leaves it.
    sceneOptions.canQuit = false;
#endif
    // NOTE: the non-throwing form: a name the system refuses (too long, say) is an answer
    // for the player, not an abort.
    std::error_code code;
    if (!o.contentDir.empty() && !std::filesystem::is_directory(o.contentDir, code))
        return Fail("--content: " + o.contentDir + " is not a folder" + (code ? " (" + code.message() + ")" : ""), 2);

    if (!o.verifyFile.empty()) return RunVerifier::Run(o.verifyFile, sceneOptions);

    auto dataDir = engine::DataFolder::Prepare(files, o.dataDir, engine::DataFolder::ProcessEnvironment);
    if (!dataDir) return Fail("no usable data folder (see the message above)", 1);

    if (o.headless || !o.screenshotFile.empty()) return RunHeadless(o, *dataDir, sceneOptions);

#ifdef WHIRLWOOD_HAS_SDL
    return RunWindow(o, *dataDir, sceneOptions);
#else
    return Fail("this build has no window; use --headless", 1);
#endif
}
