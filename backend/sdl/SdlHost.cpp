#include "backend/sdl/SdlHost.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <utility>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "backend/sdl/SdlAudio.h"
#include "backend/sdl/SdlConsoleQuit.h"
#include "backend/sdl/SdlDesktopIdentity.h"
#include "backend/sdl/SdlLetterbox.h"
#include "backend/sdl/SdlLoadingCard.h"
#include "backend/sdl/SdlRenderer.h"
#include "backend/sdl/SdlStartupProbe.h"
#include "engine/Log.h"
#include "engine/MemoryTrim.h"
#include "engine/Preferences.h"

namespace backend {
namespace {

// Longest a held (background) game sleeps between looks at its window: short enough to
// notice a quit promptly, long enough to cost nothing.
constexpr int kHeldWaitMs = 250;
// Most real time one drawn frame may add to an advert card's clock.
constexpr double kLongestCardStepSeconds = 0.1;

// The one line a player sees when there is nowhere to put a window; returns the exit code.
int NoDisplay(const std::string& reason) {
    std::fprintf(stderr,
                 "whirlwood: no display available (%s); use --headless or --screenshot to run without a window\n",
                 reason.c_str());
    return 1;
}

// NOTE: with no X11 or Wayland display SDL falls back to its "offscreen" (or "dummy")
// video driver and happily opens windows nobody can see; the game would run blind.
// Only a player who asks for such a driver by name (SDL_VIDEODRIVER) gets one.
bool OnlyInvisibleVideo(std::string& reason) {
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver ? driver : "";
    if (name != "offscreen" && name != "dummy") return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && SDL_strcasecmp(asked, name.c_str()) == 0) return false;
    reason = "no X11 or Wayland display found, only SDL's invisible \"" + name + "\" video driver";
    return true;
}

#ifndef __EMSCRIPTEN__
// The host a game's exit takes down (SdlRunOptions::exitAfterRun); held here so that leak
// checkers see it as still reachable.
SdlHost* leftForExit = nullptr;
#endif

double NowSeconds() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

#ifdef __EMSCRIPTEN__
SdlHost* currentHost = nullptr;
#endif

}  // namespace

int SdlHost::Run(const SdlRunOptions& options) {
    // Video here, gamepads once the home screen shows (StartGamepads): audio starts in
    // SdlAudio, where failing is not fatal. Leaving out the other subsystems (haptic,
    // sensors) keeps start-up fast.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Without any display variable there is nothing to probe; saying so at once also
    // spares the player the libraries' own complaints about a missing session.
    auto unset = [](const char* name) {
        const char* v = SDL_getenv(name);
        return !v || !*v;
    };
    // NOTE: only X11 and Wayland name their display in the environment; Windows and the
    // page always have one.
#if !defined(__EMSCRIPTEN__) && !defined(_WIN32)
    if (unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("SDL_VIDEODRIVER"))
        return NoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
#else
    (void)unset;
#endif
    SdlDesktopIdentity::NameWindowClass();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return NoDisplay(SDL_GetError());
    if (std::string reason; OnlyInvisibleVideo(reason)) {
        SDL_Quit();
        return NoDisplay(reason);
    }
    if (options.videoReady) options.videoReady();
    SdlConsoleQuit consoleQuit;
    int code = 0;
    {
        std::unique_ptr<SdlHost> host(new SdlHost(options));
        std::string error;
        if (!host->window_.Open(options.title, options.windowWidth, options.windowHeight, options.fullscreen,
                                &error)) {
            code = NoDisplay(error);
        } else if (host->SetIcon(), host->ShowLoadingCard(), !host->Start(error)) {
            std::fprintf(stderr, "whirlwood: cannot start: %s\n", error.c_str());
            code = 1;
        } else {
            host->Loop();
#ifdef __EMSCRIPTEN__
            // The browser calls the frames from now on; the game lives as long as the page.
            host.release();
            return 0;
#else
            if (options.exitAfterRun) {
                // NOTE: the window, its GL context (a software rasteriser's threads) and the
                // audio thread are left to the process's exit, which takes them down in a
                // few milliseconds; tearing them down one by one took several times that.
                host->LeaveForExit();
                leftForExit = host.release();
                return 0;
            }
#endif
        }
    }
    SDL_Quit();
    return code;
}

SdlHost::SdlHost(const SdlRunOptions& options) : options_(options) {}

// Before the window maps, so the task bar never shows it without its icon.
void SdlHost::SetIcon() {
    if (options_.iconFile.empty()) return;
    std::string error;
    if (!SdlDesktopIdentity::SetIcon(window_.window(), options_.iconFile, &error)) engine::Log::Info(error);
}

// The window maps and shows a picture at once; making the game behind it takes longer.
void SdlHost::ShowLoadingCard() {
    window_.Show();
    SdlStartupProbe::Mark("mapped");
    int w = 0, h = 0;
    window_.OutputSize(w, h);
    SdlLoadingCard::Draw(window_.renderer(), w, h);
    SDL_RenderPresent(window_.renderer());
    SdlStartupProbe::Mark("first-frame");
    SDL_PumpEvents();
}

SdlHost::~SdlHost() {
    // The engine goes first, while the services it may touch on the way out still live;
    // the drawing code goes before the window's renderer.
    engine_.reset();
    renderer_.reset();
}

void SdlHost::LeaveForExit() {
    engine_.reset();  // the game's own teardown runs as it always does
    files_.Flush();   // every save is on the disk before the process may end
    SdlStartupProbe::Mark("saves-flushed");
    if (audio_) audio_->LeaveForExit();
}

bool SdlHost::Start(std::string& error) {
    audio_ = std::make_unique<SdlAudio>();
    if (!StartEngine(error)) return false;
    // What the first frame shows is painted while the drawing code gets ready.
    engine::CollectDrawList(*engine_, drawList_);
    for (const engine::DrawCommand& c : drawList_.commands)
        if (c.sprite) c.sprite->Prefetch();
    renderer_ = std::make_unique<SdlRenderer>(window_.renderer());
    vsyncWatch_ = SdlVsyncWatch(window_.vsync());
    window_.Show();
    return true;
}

bool SdlHost::StartEngine(std::string& error) {
    if (options_.dataFolder.empty()) {
        // Saves would land in the file system's root otherwise.
        error = "no data folder given";
        return false;
    }
    std::string folderError;
    if (!files_.CreateDirectories(options_.dataFolder, &folderError)) engine::Log::Error(folderError);
    prefs_ = std::make_unique<engine::Preferences>(files_, options_.dataFolder);

    engine::EngineServices services;
    services.files = &files_;
    services.content = &disk_;
    services.prefs = prefs_.get();
    services.audio = audio_.get();
    services.ads = &ads_;
    services.device = &device_;
    services.clock = &clock_;
    services.dataFolder = options_.dataFolder;
    services.seed = options_.seed;
    if (options_.wrapServices) options_.wrapServices(services);
    engine_ = std::make_unique<engine::Engine>(services);

    if (options_.buildScene && !options_.buildScene(*engine_, error)) {
        if (error.empty()) error = "the scene could not be built";
        return false;
    }
    return true;
}

void SdlHost::SwitchSessionIfAsked() {
    SdlRunOptions next;
    if (quit_ || !options_.nextSession || !options_.nextSession(next)) return;
    EndGame();
    files_.Flush();
    engine_.reset();
    prefs_.reset();
    if (options_.sessionEnded) options_.sessionEnded();
    // The window, its renderer, the sound device and the window's own state stay.
    next.title = options_.title;
    next.iconFile = options_.iconFile;
    next.betweenFrames = options_.betweenFrames;
    next.releaseUnused = options_.releaseUnused;
    next.exitAfterRun = options_.exitAfterRun;
    options_ = std::move(next);
    std::string error;
    if (!StartEngine(error)) {
        std::fprintf(stderr, "whirlwood: cannot start: %s\n", error.c_str());
        quit_ = true;
        return;
    }
    pacer_.Reset();
    redraw_ = true;
}

// One pass per drawn frame: events, the ticks that are due, the latest state drawn,
// then (when vsync does not hold the loop back) a sleep to the next frame's deadline.
#ifndef __EMSCRIPTEN__
void SdlHost::Loop() {
    double last = NowSeconds();
    while (!quit_) {
        if (holding_) {
            WaitWhileHeld();
            last = NowSeconds();  // the time away is not owed as ticks
            continue;
        }
        double frameStart = NowSeconds();
        // What set this frame going: the input that ended a still wait, else the deadline.
        const double cause = woken_ ? wokenAt_ : frameStart;
        SdlStartupProbe::Phase("start");
        SDL_Event event;
        while (SDL_PollEvent(&event)) HandleEvent(event);
        SdlStartupProbe::Phase("events");
        if (quit_) break;
        UpdateHold();
        if (holding_) continue;

        // A still picture woken by the player runs its next tick now, not at the deadline
        // (SdlTickPacer::AdvanceEarly); the deadlines keep their schedule.
        AdvanceFrame(frameStart - last, std::exchange(woken_, false));
        SdlStartupProbe::Phase("ticks");
        last = frameStart;
        if (quit_) break;
        SwitchSessionIfAsked();
        if (quit_) break;
        bool presented = DrawFrame();
        if (options_.betweenFrames) options_.betweenFrames();
        if (presented && !vsyncWatch_.VsyncIgnored()) {
            vsyncWatch_.OnFrame(NowSeconds() - frameStart, window_.DisplayPeriodSeconds());
            if (vsyncWatch_.VsyncIgnored())
                engine::Log::Info("window: presenting does not wait for the display; frames are paced by the clock");
        }
        SdlStartupProbe::Frame(presented, NowSeconds(), cause);
        // A still picture draws no frames; the pictures of a screen left behind go all the same.
        if (!presented) LetGoOfUnshown();
        // A frame that was not presented did not wait for the display either.
        if (!presented || vsyncWatch_.VsyncIgnored()) WaitToDeadline(!presented);
    }
    Finish();
}
#endif

void SdlHost::AdvanceFrame(double elapsedSeconds, bool early) {
    audio_->Poll();
    // Behind an advert card the game holds still; only the card's own clock runs.
    bool covered = !ads_.Covering().empty();
    audio_->SetDucked(covered);
    if (covered) {
        // A stalled frame (a window being dragged) is not time spent watching.
        ads_.Advance(std::min(elapsedSeconds, kLongestCardStepSeconds));
        pacer_.Reset();
        redraw_ = true;  // the card animates
    } else {
        RunDueTicks(early ? pacer_.AdvanceEarly(elapsedSeconds) : pacer_.Advance(elapsedSeconds));
    }
}

void SdlHost::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_KEYDOWN: HandleKey(event); break;
        case SDL_CONTROLLERBUTTONDOWN:
            // Over an advert card B closes it, as Esc does, and the game hears nothing.
            if (!ads_.Covering().empty()) {
                if (event.cbutton.button == SDL_CONTROLLER_BUTTON_B) ads_.Close();
                break;
            }
            gamepad_.HandleEvent(event, input_);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as synthetic mouse clicks; the finger event counts.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                AddPointer(MouseToOutput(event.button.x, event.button.y),
                           event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                AddPointer(MouseToOutput(event.motion.x, event.motion.y), PointerPhase::Move);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int ow = 0, oh = 0;
            window_.OutputSize(ow, oh);  // finger positions are fractions of the window
            PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                                 : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                              : PointerPhase::Move;
            AddPointer({event.tfinger.x * float(ow), event.tfinger.y * float(oh)}, phase);
            break;
        }
        case SDL_WINDOWEVENT:
            if (event.window.windowID != window_.id()) break;
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
                case SDL_WINDOWEVENT_MINIMIZED: minimized_ = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: minimized_ = false; break;
                // Hidden (unmapped, another workspace on some desktops) is as unseen as
                // minimised.
                case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; break;
                case SDL_WINDOWEVENT_SHOWN: hidden_ = false; break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED: redraw_ = true; break;
                case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
                default: break;
            }
            break;
        default: gamepad_.HandleEvent(event, input_); break;
    }
}

void SdlHost::RunHostKeys(const engine::InputFrame& frame) {
    // Not while a key is being chosen for an action: that key goes to the choice alone.
    if (engine_->bindings().capturing()) return;
    for (engine::Key key : frame.keysPressed) RunHostKey(engine_->bindings().Translate(key));
}

void SdlHost::RunHostKey(engine::Key action) {
    switch (action) {
        case engine::Key::F11: window_.ToggleFullscreen(); break;
        case engine::Key::F12: screenshotWanted_ = true; break;
        default: break;
    }
}

void SdlHost::HandleKey(const SDL_Event& event) {
    if (event.key.repeat) return;  // a held key is one press
    SDL_Keycode code = event.key.keysym.sym;
    bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    if ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && alt) {
        window_.ToggleFullscreen();
        return;
    }
    bool shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
    engine::Key key = SdlInput::KeyFromSdl(code, shift);
    if (!ads_.Covering().empty()) {
        // The card has the keys: back closes it; the game hears nothing.
        engine::Key action = engine_->bindings().Translate(key);
        if (action == engine::Key::Escape) ads_.Close();
        else if (action == engine::Key::F11 || action == engine::Key::F12) RunHostKey(action);
        return;
    }
    // The game decides what Escape, Space and Enter do (back, pause, press, throw), and
    // the window's own keys run when the frame goes in (RunHostKeys); a quit the game asks
    // for ends the loop.
    input_.AddKey(key);
}

engine::Vec2 SdlHost::MouseToOutput(int x, int y) {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    window_.WindowSize(ww, wh);
    window_.OutputSize(ow, oh);
    return SdlLetterbox::WindowToOutput(float(x), float(y), ww, wh, ow, oh);
}

void SdlHost::AddPointer(engine::Vec2 output, PointerPhase phase) {
    int ow = 0, oh = 0;
    window_.OutputSize(ow, oh);
    SdlLetterbox::Screen screen = SdlLetterbox::Layout(ow, oh, ads_.BannerVisible());
    engine::Vec2 p = SdlLetterbox::OutputToCanvas(screen.field, output.x, output.y);
    // The card is on top: it takes the press; moves and releases go nowhere meanwhile.
    if (!ads_.Covering().empty()) {
        if (phase == PointerPhase::Down) ads_.Press(p);
        return;
    }
    switch (phase) {
        case PointerPhase::Down: input_.AddPress(p); break;
        case PointerPhase::Move: input_.AddMove(p); break;
        case PointerPhase::Up: input_.AddRelease(p); break;
    }
}

// Goes into or out of the background. The pause reaches the game at once, in a tick of
// its own, since no tick runs while held; the resume comes with the next tick.
void SdlHost::UpdateHold() {
    bool hold = !focused_ || minimized_ || hidden_;
    if (hold == holding_) return;
    holding_ = hold;
    if (hold) {
        input_.AddPaused();
        DrainInput();
        engine::Log::Info("window in the background: game paused");
    } else {
        input_.AddResumed();
        pacer_.Reset();
        engine::Log::Info("window in front again: game resumed");
    }
}

void SdlHost::WaitWhileHeld() {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, kHeldWaitMs)) {
        HandleEvent(event);
        while (SDL_PollEvent(&event)) HandleEvent(event);
    }
    if (quit_) return;
    UpdateHold();
    // Still visible behind another window: keep the picture intact when uncovered.
    if (holding_ && !minimized_ && !hidden_ && (redraw_ || screenshotWanted_)) DrawFrame();
}

void SdlHost::RunDueTicks(int count) {
    for (int i = 0; i < count && !quit_; ++i) {
        gamepad_.Repeat(input_, engine::Engine::kTickSeconds);
        RunTick(input_.Take());
        // The game asked to quit (a quit button): it still hears appQuit in Finish.
        if (engine_->quitRequested() && options_.gameMayQuit) quit_ = true;
    }
}

void SdlHost::DrainInput() {
    while (input_.HasPending()) RunTick(input_.Take());
}

void SdlHost::RunTick(engine::InputFrame windowInput) {
    // The window's own keys act on what the player pressed, never on recorded input.
    RunHostKeys(windowInput);
    const int count = options_.pace ? options_.pace(*engine_, windowInput) : 1;
    for (int i = 0; i < count; ++i) {
        engine::InputFrame frame = i == 0 ? windowInput : engine::InputFrame{};
        if (options_.beforeTick) options_.beforeTick(*engine_, frame);
#ifdef __EMSCRIPTEN__
        double tickStart = NowSeconds();
        engine_->Tick(frame);
        tickSecondsTotal_ += NowSeconds() - tickStart;
        ++ticksRun_;
#else
        engine_->Tick(frame);
#endif
        if (options_.afterTick) options_.afterTick();
    }
}

void SdlHost::EndGame() {
    if (!engine_) return;
    input_.AddQuit();
    DrainInput();
}

void SdlHost::Finish() {
    if (!engine_) return;
    EndGame();
    SdlStartupProbe::PrintFrames();
    engine::Log::Info("window closed");
}

bool SdlHost::DrawFrame() {
    int w = 0, h = 0;
    window_.OutputSize(w, h);
    engine::CollectDrawList(*engine_, drawList_);
    SdlStartupProbe::Phase("collect");
    bool banner = ads_.BannerVisible();
    // A still picture (a menu waiting for the player) is not drawn again: on a machine
    // without a GPU every frame is rasterised by the CPU.
    if (!redraw_ && !screenshotWanted_ && w == shownWidth_ && h == shownHeight_ && banner == shownBanner_ &&
        engine::SameDrawList(drawList_, shownList_))
        return false;
    redraw_ = false;
    SdlLetterbox::Screen screen = SdlLetterbox::Layout(w, h, banner);
    renderer_->Draw(drawList_, screen.field);
    ads_.Draw(*renderer_, engine_->sprites(), screen);
    SdlStartupProbe::Phase("draw");
    SdlStartupProbe::Count("uploaded-kpx", renderer_->TakeUploadedPixels() / 1000);
    SdlStartupProbe::Count("text-lines", renderer_->TakeRenderedLines());
    shownBanner_ = banner;
    redraw_ = renderer_->missedSprites();
    // The picture is read before the present: after it the back buffer is undefined.
    if (screenshotWanted_) SaveScreenshot();
    SDL_RenderPresent(window_.renderer());
    SdlStartupProbe::Phase("present");
    // The home screen counts as shown once a frame has every sprite in it.
    if (!homeShown_ && !renderer_->missedSprites()) {
        homeShown_ = true;
        SdlStartupProbe::Mark("home-frame");
        StartGamepads();
        if (options_.homeShown) options_.homeShown();
    }
    std::swap(drawList_, shownList_);
    shownWidth_ = w;
    shownHeight_ = h;
    return true;
}

void SdlHost::StartGamepads() {
    // Gamepads are welcome but not needed: without the subsystem the game still plays.
    // NOTE: after the first picture, since looking for input devices took a millisecond or
    // two of the start; pads already plugged in are announced as added then.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        engine::Log::Info(std::string("gamepads unavailable: ") + SDL_GetError());
}

void SdlHost::SaveScreenshot() {
    screenshotWanted_ = false;
    std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = options_.dataFolder + "/screenshot-" + stamp;
    std::string path = base + ".png";
    // Two shots in one second keep both.
    for (int n = 2; files_.Exists(path) && n < 100; ++n) path = base + "-" + std::to_string(n) + ".png";
    std::string error;
    if (window_.SaveFrame(path, &error)) {
        engine::Log::Info("screenshot saved: " + path);
        engine_->Notice("SCREENSHOT SAVED");
    } else {
        engine::Log::Error(error);
        engine_->Notice("SCREENSHOT NOT SAVED");
    }
}

void SdlHost::LetGoOfUnshown() {
    if (renderer_->EvictUnused() > 0) {
        ReturnFreedMemory(true);
    } else if (renderer_->DropUndrawnText() > 0) {
        // NOTE: the pictures painted ahead stay: a picture at rest for a moment between two
        // taps is not a screen left behind, and they would only be painted again.
        ReturnFreedMemory(false);
    }
}

void SdlHost::ReturnFreedMemory(bool releasePainted) {
    if (releasePainted && options_.releaseUnused) options_.releaseUnused();
    // NOTE: the textures just dropped were small blocks of the heaps of several threads
    // (the renderer's, the painters'). Only when the picture is still, so no frame pays for it.
    engine::MemoryTrim::ReturnFreed();
}

// Input that may set a still picture moving: presses, keys, buttons, a drag, and the
// window's own news. A mouse merely passing over the window moves nothing.
bool SdlHost::Wakes(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN: return event.key.repeat == 0;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_WINDOWEVENT:
        case SDL_QUIT: return true;
        case SDL_MOUSEMOTION: return event.motion.state != 0;
        default: return false;
    }
}

void SdlHost::WaitToDeadline(bool wakeOnInput) {
    double period = window_.DisplayPeriodSeconds();
    double now = NowSeconds();
    // Deadlines follow each other a period apart so the rate holds on average even
    // though the wait is in whole milliseconds; after a stall the schedule restarts.
    if (deadlineSeconds_ < now - period) deadlineSeconds_ = now;
    deadlineSeconds_ += period;
    // NOTE: while the picture moves, input that comes meanwhile is taken in but does not
    // end the wait: it goes into the next tick, which the clock would not run any sooner.
    // A still picture wakes at once for input that may set it moving (Wakes), so the
    // first moving frame follows the press within the frame's own work, not a period.
    SDL_Event event;
    for (double wait = deadlineSeconds_ - now; wait >= 0.001 && !quit_; wait = deadlineSeconds_ - NowSeconds()) {
        if (!SDL_WaitEventTimeout(&event, int(wait * 1000.0))) continue;
        HandleEvent(event);
        if (wakeOnInput && Wakes(event)) {
            woken_ = true;
            wokenAt_ = NowSeconds();
            return;
        }
    }
}

#ifdef __EMSCRIPTEN__
SdlHost* SdlHost::Current() { return currentHost; }

// The desktop loop, one pass per animation frame: no sleeping (the browser paces the
// frames) and no waiting while held (a hidden page gets no frames at all).
void SdlHost::Loop() {
    currentHost = this;
    lastFrameSeconds_ = NowSeconds();
    // A hidden page gets no animation frames, so its events would wait for the page to
    // come back; the watch sees them as they happen and the pause reaches the game then.
    SDL_AddEventWatch(&SdlHost::WatchEvent, this);
    emscripten_set_main_loop_arg([](void* self) { static_cast<SdlHost*>(self)->BrowserFrame(); }, this, 0, 0);
}

void SdlHost::BrowserFrame() {
    if (quit_) return;
    double frameStart = NowSeconds();
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    if (!quit_) UpdateHold();
    if (!quit_ && !holding_) AdvanceFrame(frameStart - lastFrameSeconds_);
    lastFrameSeconds_ = frameStart;
    if (!quit_) SwitchSessionIfAsked();
    // The page has no writer thread: the frame's saves are written after its ticks.
    files_.WriteWaiting();
    if (quit_) {
        // The game's own quit (a quit button): its last tick, then the picture stays.
        Finish();
        if (options_.betweenFrames) options_.betweenFrames();
        emscripten_cancel_main_loop();
        return;
    }
    if ((!holding_ || redraw_) && DrawFrame() && firstFrameMs_ < 0) firstFrameMs_ = emscripten_get_now();
    if (options_.betweenFrames) options_.betweenFrames();
}

int SdlHost::WatchEvent(void* self, SDL_Event* event) {
    auto* host = static_cast<SdlHost*>(self);
    if (event->type != SDL_WINDOWEVENT || host->quit_) return 0;
    switch (event->window.event) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            host->HandleEvent(*event);
            host->UpdateHold();
            break;
        default: break;
    }
    return 0;
}

double SdlHost::BenchTicks(const std::vector<std::uint64_t>& pressTicks, int ticks) {
    // The headless runs' warm-up and throw point, so the numbers compare.
    constexpr int kWarmUpTicks = 60;
    constexpr engine::Vec2 kThrowPoint{0, -400};
    size_t next = 0;
    double start = NowSeconds();
    for (int i = 0; i < ticks; ++i) {
        if (i == kWarmUpTicks) start = NowSeconds();
        for (; next < pressTicks.size() && pressTicks[next] <= std::uint64_t(i); ++next) input_.AddPress(kThrowPoint);
        engine_->Tick(input_.Take());
    }
    pacer_.Reset();
    return ticks > kWarmUpTicks ? (NowSeconds() - start) * 1000.0 / double(ticks - kWarmUpTicks) : 0.0;
}

void SdlHost::PageClosing() {
    if (quit_) return;
    quit_ = true;
    Finish();
    if (options_.betweenFrames) options_.betweenFrames();
    emscripten_cancel_main_loop();
}
#endif

}  // namespace backend
