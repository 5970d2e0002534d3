/*
 * Turns the watcher's input into the number of recorded game ticks to run for each window tick.
 * Pace first lets Steer change the play, speed and skip state, then has Present show that state on
 * the bar, and last works out the count from the engine's tick and the run's claim. Prepare must
 * have succeeded first, since the claim it keeps sets all the limits.
 */
#include "app/WatchSession.h"

#include <algorithm>

#include "app/GameOptions.h"
#include "game/screens/UIWatchBar.h"
#include "game/data/TextTable.h"

namespace {
// Four seconds at 60 ticks a second, counted down in Present.
constexpr int kNoticeTicks = 240;

// Keys as the player's bindings read them: a key added to an action works as its own.
bool Pressed(const engine::KeyBindings& bindings, const engine::InputFrame& f, std::initializer_list<engine::Key> keys) {
    for (engine::Key k : f.keysPressed)
        if (std::find(keys.begin(), keys.end(), bindings.Translate(k)) != keys.end()) return true;
    return false;
}
}  // namespace

bool WatchSession::Prepare(const std::string& file, const std::string& contentDir, std::string& dataDir,
                           std::uint64_t& seed, std::string& error) {
    GameOptions o;
    o.replayFile = file;
    if (!hooks_.Prepare(o, contentDir, "", dataDir, seed, error)) return false;
    if (!hooks_.ReplayedRun()) {
        error = file + " is a whole session, not a run's file (.wwrun)";
        return false;
    }
    // The claim and file name are kept only once the file has proved to hold a run.
    claim_ = *hooks_.ReplayedRun();
    file_ = file;
    return true;
}

void WatchSession::Steer(const engine::KeyBindings& keys, const engine::InputFrame& window) {
    using A = UIWatchBar::Action;
    A action = A::None;
    if (window.pointerPressed && UIWatchBar::ins) action = UIWatchBar::ins->ActionAt(window.pointerCanvas);
    using K = engine::Key;
    // A key overrides a tap on the bar, and the first match in this chain wins, so one window tick
    // carries out at most one action.
    if (Pressed(keys, window, {K::Escape, K::PadB, K::B})) action = A::Back;
    else if (Pressed(keys, window, {K::Space, K::Enter, K::PadA, K::P})) action = A::PlayPause;
    else if (Pressed(keys, window, {K::Right, K::PadR, K::PageDown})) action = A::Skip;
    else if (Pressed(keys, window, {K::Up, K::PadY})) action = A::Speed;
    else if (Pressed(keys, window, {K::E, K::PadX})) action = A::Export;
    switch (action) {
        case A::Back: back_ = true; break;
        case A::PlayPause: playing_ = !playing_; break;
        // Goes round 1, 2, 4 and back to 1.
        case A::Speed: speed_ = speed_ >= 4 ? 1 : speed_ * 2; break;
        case A::Skip: skipTicks_ += kSkipSeconds * 60; break;
        case A::Export:
            if (UIWatchBar::ins)
                UIWatchBar::ins->Notice(exportRun ? exportRun(file_, claim_) : Tr("watch.cannot_export"));
            noticeTicks_ = kNoticeTicks;
            break;
        case A::None: break;
    }
}

int WatchSession::Pace(engine::Engine& engine, const engine::InputFrame& window) {
    Steer(engine.bindings(), window);
    Present(engine);
    const std::uint64_t tick = engine.tickCount();
    // Stops one tick short, so that the run's first tick is played at the watcher's pace. With
    // firstTick 3000 the calls from tick 0 give 1200, 1200 and 599, ending at 2999.
    if (tick + 1 < claim_.firstTick)
        return int(std::min<std::uint64_t>(claim_.firstTick - 1 - tick, kCatchUpTicksPerTick));
    if (tick >= finalTick()) return 0;
    const std::uint64_t left = finalTick() - tick;
    // A skip works while paused too, and is cut at the end: 600 ticks asked with 150 left gives
    // 150.
    if (skipTicks_ > 0) {
        const int skip = int(std::min<std::uint64_t>(std::uint64_t(skipTicks_), left));
        skipTicks_ = 0;
        return skip;
    }
    return playing_ ? int(std::min<std::uint64_t>(std::uint64_t(speed_), left)) : 0;
}

void WatchSession::Present(engine::Engine& engine) {
    UIWatchBar* bar = UIWatchBar::ins;
    if (!bar) return;
    // Done once, on the first call that finds a bar.
    if (!presented_) bar->SetRun(claim_.score, claim_.date);
    presented_ = true;
    if (noticeTicks_ > 0 && --noticeTicks_ == 0) bar->Notice("");
    const std::uint64_t tick = engine.tickCount();
    UIWatchBar::State s;
    s.playing = playing_;
    s.speed = speed_;
    s.ended = tick >= claim_.lastTick;
    // Both ends count: ticks 100 to 699 are 600 ticks, or 10 seconds.
    s.runSeconds = double(claim_.lastTick - claim_.firstTick + 1) / 60.0;
    s.playedSeconds = tick >= claim_.firstTick ? double(tick - claim_.firstTick + 1) / 60.0 : 0.0;
    bar->Present(s);
}
