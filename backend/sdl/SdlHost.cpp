#include "backend/sdl/SdlHost.h"

#include <SDL.h>

#include <cstdio>
#include <ctime>
#include <utility>

#include "backend/sdl/SdlAudio.h"
#include "backend/sdl/SdlLetterbox.h"
#include "backend/sdl/SdlLoadingCard.h"
#include "backend/sdl/SdlRenderer.h"
#include "backend/sdl/SdlStartupProbe.h"
#include "engine/Log.h"
#include "engine/Preferences.h"

namespace backend {
namespace {

// Longest a held (background) game sleeps between looks at its window: short enough to
// notice a quit promptly, long enough to cost nothing.
constexpr int kHeldWaitMs = 250;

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

bool SameCommand(const engine::DrawCommand& a, const engine::DrawCommand& b) {
    return a.kind == b.kind && a.sprite == b.sprite && a.center == b.center && a.size == b.size &&
           a.rotationDeg == b.rotationDeg && a.color == b.color && a.lineHeight == b.lineHeight &&
           a.align == b.align && a.bold == b.bold && a.text == b.text;
}

bool SameDrawList(const engine::DrawList& a, const engine::DrawList& b) {
    if (a.clearColor != b.clearColor || a.viewCenter != b.viewCenter || a.viewWidth != b.viewWidth ||
        a.viewHeight != b.viewHeight || a.commands.size() != b.commands.size())
        return false;
    for (size_t i = 0; i < a.commands.size(); ++i)
        if (!SameCommand(a.commands[i], b.commands[i])) return false;
    return true;
}

double NowSeconds() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

}  // namespace

int SdlHost::Run(const SdlRunOptions& options) {
    // Only video here: audio starts in SdlAudio, where failing is not fatal. Leaving out
    // the other subsystems (joystick, haptic, sensors) keeps start-up fast.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Without any display variable there is nothing to probe; saying so at once also
    // spares the player the libraries' own complaints about a missing session.
    auto unset = [](const char* name) {
        const char* v = SDL_getenv(name);
        return !v || !*v;
    };
    if (unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("SDL_VIDEODRIVER"))
        return NoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return NoDisplay(SDL_GetError());
    if (std::string reason; OnlyInvisibleVideo(reason)) {
        SDL_Quit();
        return NoDisplay(reason);
    }
    int code = 0;
    {
        std::unique_ptr<SdlHost> host(new SdlHost(options));
        std::string error;
        if (!host->window_.Open(options.title, options.windowWidth, options.windowHeight, options.fullscreen,
                                &error)) {
            code = NoDisplay(error);
        } else if (host->ShowLoadingCard(), !host->Start(error)) {
            std::fprintf(stderr, "whirlwood: cannot start: %s\n", error.c_str());
            code = 1;
        } else {
            host->Loop();
        }
    }
    SDL_Quit();
    return code;
}

SdlHost::SdlHost(const SdlRunOptions& options) : options_(options) {}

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

bool SdlHost::Start(std::string& error) {
    if (options_.dataFolder.empty()) {
        // Saves would land in the file system's root otherwise.
        error = "no data folder given";
        return false;
    }
    std::string folderError;
    if (!files_.CreateDirectories(options_.dataFolder, &folderError)) engine::Log::Error(folderError);
    prefs_ = std::make_unique<engine::Preferences>(files_, options_.dataFolder);
    audio_ = std::make_unique<SdlAudio>();

    engine::EngineServices services;
    services.files = &files_;
    services.prefs = prefs_.get();
    services.audio = audio_.get();
    services.ads = &ads_;
    services.device = &device_;
    services.clock = &clock_;
    services.dataFolder = options_.dataFolder;
    services.seed = options_.seed;
    engine_ = std::make_unique<engine::Engine>(services);

    if (options_.buildScene && !options_.buildScene(*engine_, error)) {
        if (error.empty()) error = "the scene could not be built";
        return false;
    }
    // What the first frame shows is painted while the drawing code gets ready.
    engine::CollectDrawList(*engine_, drawList_);
    for (const engine::DrawCommand& c : drawList_.commands)
        if (c.sprite) c.sprite->Prefetch();
    renderer_ = std::make_unique<SdlRenderer>(window_.renderer());
    vsyncWatch_ = SdlVsyncWatch(window_.vsync());
    window_.Show();
    return true;
}

// One pass per drawn frame: events, the ticks that are due, the latest state drawn,
// then (when vsync does not hold the loop back) a sleep to the next frame's deadline.
void SdlHost::Loop() {
    double last = NowSeconds();
    while (!quit_) {
        if (holding_) {
            WaitWhileHeld();
            last = NowSeconds();  // the time away is not owed as ticks
            continue;
        }
        double frameStart = NowSeconds();
        SDL_Event event;
        while (SDL_PollEvent(&event)) HandleEvent(event);
        if (quit_) break;
        UpdateHold();
        if (holding_) continue;

        audio_->Poll();
        RunDueTicks(pacer_.Advance(frameStart - last));
        last = frameStart;
        if (quit_) break;
        bool presented = DrawFrame();
        // The home screen counts as shown once a frame has every sprite in it.
        if (presented && !homeShown_ && !renderer_->missedSprites()) {
            homeShown_ = true;
            SdlStartupProbe::Mark("home-frame");
        }
        if (presented && !vsyncWatch_.VsyncIgnored()) {
            vsyncWatch_.OnFrame(NowSeconds() - frameStart, window_.DisplayPeriodSeconds());
            if (vsyncWatch_.VsyncIgnored())
                engine::Log::Info("window: presenting does not wait for the display; frames are paced by the clock");
        }
        // A frame that was not presented did not wait for the display either.
        if (!presented || vsyncWatch_.VsyncIgnored()) SleepToDeadline();
    }
    Finish();
}

void SdlHost::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_KEYDOWN: HandleKey(event); break;
        case SDL_MOUSEBUTTONDOWN:
            // Touches also arrive as synthetic mouse clicks; the finger event counts.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                int ww = 0, wh = 0, ow = 0, oh = 0;
                window_.WindowSize(ww, wh);
                window_.OutputSize(ow, oh);
                engine::Vec2 p = SdlLetterbox::WindowToOutput(float(event.button.x), float(event.button.y), ww, wh, ow, oh);
                AddPointer(p.x, p.y);
            }
            break;
        case SDL_FINGERDOWN: {
            int ow = 0, oh = 0;
            window_.OutputSize(ow, oh);  // finger positions are fractions of the window
            AddPointer(event.tfinger.x * float(ow), event.tfinger.y * float(oh));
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
    engine::Key key = SdlInput::KeyFromSdl(code);
    switch (key) {
        case engine::Key::Escape: quit_ = true; break;
        case engine::Key::F11: window_.ToggleFullscreen(); break;
        case engine::Key::F12: screenshotWanted_ = true; break;
        case engine::Key::M: audio_->SetMuted(!audio_->muted()); break;
        case engine::Key::Space:
        case engine::Key::Enter: input_.AddPress(SdlInput::kKeyPressPoint); break;
        default: break;
    }
    // Escape reaches the game with the quit, in the last tick.
    input_.AddKey(key);
}

void SdlHost::AddPointer(float outputX, float outputY) {
    int ow = 0, oh = 0;
    window_.OutputSize(ow, oh);
    input_.AddPress(SdlLetterbox::OutputToCanvas(SdlLetterbox::PlayField(ow, oh), outputX, outputY));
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
        engine::InputFrame frame = input_.Take();
        engine_->Tick(frame);
        // The game asked to quit (a quit button): it still hears appQuit in Finish.
        if (engine_->quitRequested()) quit_ = true;
    }
}

void SdlHost::DrainInput() {
    while (input_.HasPending()) engine_->Tick(input_.Take());
}

// The game's last tick: whatever input is still waiting, then appQuit.
void SdlHost::Finish() {
    if (!engine_) return;
    input_.AddQuit();
    DrainInput();
    engine::Log::Info("window closed");
}

bool SdlHost::DrawFrame() {
    int w = 0, h = 0;
    window_.OutputSize(w, h);
    engine::CollectDrawList(*engine_, drawList_);
    // A still picture (a menu waiting for the player) is not drawn again: on a machine
    // without a GPU every frame is rasterised by the CPU.
    if (!redraw_ && !screenshotWanted_ && w == shownWidth_ && h == shownHeight_ && SameDrawList(drawList_, shownList_))
        return false;
    redraw_ = false;
    renderer_->Draw(drawList_, w, h);
    redraw_ = renderer_->missedSprites();
    // The picture is read before the present: after it the back buffer is undefined.
    if (screenshotWanted_) SaveScreenshot();
    SDL_RenderPresent(window_.renderer());
    std::swap(drawList_, shownList_);
    shownWidth_ = w;
    shownHeight_ = h;
    return true;
}

void SdlHost::SaveScreenshot() {
    screenshotWanted_ = false;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = options_.dataFolder + "/screenshot-" + stamp;
    std::string path = base + ".png";
    // Two shots in one second keep both.
    for (int n = 2; files_.Exists(path) && n < 100; ++n) path = base + "-" + std::to_string(n) + ".png";
    std::string error;
    if (window_.SaveFrame(path, &error)) engine::Log::Info("screenshot saved: " + path);
    else engine::Log::Error(error);
}

void SdlHost::SleepToDeadline() {
    double period = window_.DisplayPeriodSeconds();
    double now = NowSeconds();
    // Deadlines follow each other a period apart so the rate holds on average even
    // though SDL_Delay sleeps whole milliseconds; after a stall the schedule restarts.
    if (deadlineSeconds_ < now - period) deadlineSeconds_ = now;
    deadlineSeconds_ += period;
    double wait = deadlineSeconds_ - now;
    if (wait >= 0.001) SDL_Delay(Uint32(wait * 1000.0));
}

}  // namespace backend
