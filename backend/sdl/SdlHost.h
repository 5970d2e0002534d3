#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/NativeFileStore.h"
#include "backend/sdl/SdlAdvertising.h"
#include "backend/sdl/SdlDevice.h"
#include "backend/sdl/SdlGamepad.h"
#include "backend/sdl/SdlInput.h"
#include "backend/sdl/SdlTickPacer.h"
#include "backend/sdl/SdlVsyncWatch.h"
#include "backend/sdl/SdlWindow.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/SystemClock.h"
#include "engine/WriteBehindFileStore.h"

union SDL_Event;

namespace backend {

class SdlAudio;
class SdlRenderer;

struct SdlRunOptions {
    std::string title = "Whirlwood";
    std::string dataFolder;  // saves, preferences and screenshots; created when missing
    std::uint64_t seed = 1;
    int windowWidth = 450;
    int windowHeight = 800;
    bool fullscreen = false;
    // Optional: a PNG file with the window's icon (the installed one of the menu entry).
    std::string iconFile;
    // Builds the game's scene into the engine; returning false (with a reason in
    // `error`) refuses to start.
    std::function<bool(engine::Engine&, std::string& error)> buildScene;
    // Optional: called once SDL's video is up, before the window opens; the place to start
    // work that runs beside the opening (about two thirds of the wait for a first frame).
    // NOTE: not earlier: while the process has a single thread the C library skips the
    // locking of its file reads, and SDL's start reads the keyboard's compose table a
    // character at a time (with a second thread it took half as long again).
    std::function<void()> videoReady;
    // Optional: may replace or wrap the services before the engine gets them (a replay's
    // clock, a recorder around the advertising service).
    std::function<void(engine::EngineServices&)> wrapServices;
    // Optional: around every tick, with the input the window gathered for it (a bot adds
    // presses, a replay replaces them, a recorder writes them down).
    std::function<void(engine::Engine&, engine::InputFrame&)> beforeTick;
    std::function<void()> afterTick;
    // Optional: work that waits for the time after a frame is shown (without threads, the
    // pictures painted ahead; in the page, the console's lines), once per frame and once
    // after the last.
    std::function<void()> betweenFrames;
    // Optional: how many game ticks each of the window's ticks runs, told the window's own
    // input for it first (a run watched at 2x runs two, a paused one none); 1 when not given.
    std::function<int(engine::Engine&, const engine::InputFrame& windowInput)> pace;
    // False while the game may not end the window (a run watched to its end hears the quit
    // it ended with).
    bool gameMayQuit = true;
    // Optional: asked after every frame's ticks; true with `next` filled to go on with
    // another session in the same window. The running game ends first as if the window
    // closed (its last tick hears appQuit, its saves reach the disk), then `sessionEnded`
    // is called, then the next session's scene is built with its own folder, seed and hooks.
    std::function<bool(SdlRunOptions& next)> nextSession;
    std::function<void()> sessionEnded;
    // Optional: a still picture has just dropped the textures of a screen left behind;
    // the place to let go of pictures painted ahead for it.
    std::function<void()> releaseUnused;
    // Optional: called once, right after the first frame with every sprite in it was
    // presented: the place to start what that picture does not need (the sounds).
    std::function<void()> homeShown;
    // The process ends as soon as Run returns (the game, not a test): after the last tick
    // the engine goes and the saves are flushed, and the window, its renderer and the
    // sound (SdlAudio::LeaveForExit) are left for the exit to take down, so the window is
    // gone within milliseconds of a close.
    bool exitAfterRun = false;
};

// Runs the game in a window until the player closes it: fixed 60 ticks per second, the
// latest state drawn at the display's rate, input and app events delivered in ticks.
//
// Window keys: Esc or closing quits (the game sees appQuit in one last tick); F11 and
// Alt+Enter toggle fullscreen; M mutes all sound (the game sees only the key); F12
// saves "screenshot-YYYYMMDD-HHMMSS.png" in the data folder. While the window is
// unfocused or minimised the game holds still, like a phone app in the background; it
// also holds still behind an advert card, which then has the clicks and Esc.
class SdlHost {
public:
    // Exit code: 0 after a clean quit; 1 with one line on stderr when there is no
    // display or the scene refused to start.
    static int Run(const SdlRunOptions& options);

    ~SdlHost();

#ifdef __EMSCRIPTEN__
    // The page's game (one per page), or null before it started: what the page's script
    // reads (web/WebExports.cpp).
    static SdlHost* Current();
    engine::Engine& engine() { return *engine_; }
    // Milliseconds from the page's start to the first picture shown; negative before it.
    double firstFrameMs() const { return firstFrameMs_; }
    // Mean cost of one game tick so far, in milliseconds of real time.
    double MeanTickMs() const { return ticksRun_ ? tickSecondsTotal_ * 1000.0 / double(ticksRun_) : 0.0; }
    // The page is going away: the game's last tick, as when the window closes.
    void PageClosing();
    // The canvas was resized or went in or out of fullscreen: its old picture is gone,
    // so the next frame draws even a still screen again.
    void ForceRedraw() { redraw_ = true; }
    // Runs `ticks` ticks at once, pressing the screen where a player throws at the given
    // tick offsets; the mean real time of a tick after the first second, in ms. For
    // measuring only: the game jumps ahead.
    double BenchTicks(const std::vector<std::uint64_t>& pressTicks, int ticks);
#endif

private:
    explicit SdlHost(const SdlRunOptions& options);
    void SetIcon();
    void ShowLoadingCard();
    bool Start(std::string& error);
    // Services and engine for options_; the scene built. Start and a session switch use it.
    bool StartEngine(std::string& error);
    void SwitchSessionIfAsked();
    // The game's last tick: whatever input is still waiting, then appQuit.
    void EndGame();
    void Loop();
    void HandleEvent(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    // The window's own keys (fullscreen, screenshot, mute) among the frame's, through the
    // player's bindings.
    void RunHostKeys(const engine::InputFrame& frame);
    void RunHostKey(engine::Key action);
    enum class PointerPhase { Down, Move, Up };
    engine::Vec2 MouseToOutput(int x, int y);
    void AddPointer(engine::Vec2 output, PointerPhase phase);
    void UpdateHold();
    void WaitWhileHeld();
    // One frame's worth of game: the ticks that are due, or, while an advert card covers
    // the game, only the card's own clock.
    void AdvanceFrame(double elapsedSeconds, bool early = false);
    void RunDueTicks(int count);
    void DrainInput();
    void RunTick(engine::InputFrame frame);
    void Finish();
    // After the last tick, when the process ends next: the engine goes, the saves are
    // flushed and the sound stops; the rest is left to the exit (SdlRunOptions::exitAfterRun).
    void LeaveForExit();
    // Draws and presents the latest state; false when it equals the picture shown.
    bool DrawFrame();
    void StartGamepads();
    void SaveScreenshot();
    // Waits for the next frame's deadline, taking in input meanwhile (a quit ends the wait).
    // A still picture (a menu waiting for the player) costs a tick and a look at its draw
    // list per frame and nothing is presented; whatever starts it moving shows on the very
    // next frame: a timer or a tween at the deadline, input (`wakeOnInput`) at once.
    void WaitToDeadline(bool wakeOnInput);
    static bool Wakes(const SDL_Event& event);
    // A still picture lets go of what it does not show: the textures of a screen left
    // behind (after a while), with the pictures painted ahead for it, and at once the text
    // lines the last frame did not draw.
    void LetGoOfUnshown();
    // Gives the memory freed by dropped textures back to the system, after letting go of
    // the painted pictures too when `releasePainted`.
    void ReturnFreedMemory(bool releasePainted);
#ifdef __EMSCRIPTEN__
    // One animation frame of the browser: what one pass of Loop does on the desktop.
    void BrowserFrame();
    static int WatchEvent(void* self, SDL_Event* event);
    double lastFrameSeconds_ = 0;
    double firstFrameMs_ = -1;
    double tickSecondsTotal_ = 0;
    std::uint64_t ticksRun_ = 0;
#endif

    SdlRunOptions options_;
    SdlWindow window_;
    // Services the engine uses; declared before it so they outlive it.
    NativeFileStore disk_;
    // Saves and preferences go through the writer thread: no frame waits for the disk.
    engine::WriteBehindFileStore files_{disk_};
    std::unique_ptr<engine::Preferences> prefs_;
    std::unique_ptr<SdlAudio> audio_;
    SdlAdvertising ads_;
    SdlDevice device_;
    engine::SystemClock clock_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<SdlRenderer> renderer_;

    SdlInput input_;
    SdlGamepad gamepad_;
    SdlTickPacer pacer_;
    SdlVsyncWatch vsyncWatch_{true};
    engine::DrawList drawList_;
    engine::DrawList shownList_;  // what the window shows now
    bool shownBanner_ = false;
    int shownWidth_ = 0;
    int shownHeight_ = 0;
    double deadlineSeconds_ = 0;
    bool woken_ = false;    // input ended the last still wait, at wokenAt_
    double wokenAt_ = 0;
    bool focused_ = true;  // NOTE: assumed at start; some window managers never say
    bool minimized_ = false;
    bool hidden_ = false;
    bool holding_ = false;
    bool redraw_ = false;
    bool quit_ = false;
    bool screenshotWanted_ = false;
    bool homeShown_ = false;  // the game's first frame is on the screen
};

}  // namespace backend
