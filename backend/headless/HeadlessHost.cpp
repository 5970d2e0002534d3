/*
 * Drives the engine one tick at a time from a script kept by tick number. Tick() gathers the input
 * for the next number, moves the clock, runs the engine and then writes waiting saves, removing
 * script entries as it uses them. The other run methods are loops around it. While an advert
 * covers the game the tick number stands still, so scripted input waits instead of being lost.
 */
#include "backend/headless/HeadlessHost.h"

#include <chrono>

#include "engine/Log.h"
#include "engine/UILayer.h"

namespace backend {

HeadlessHost::HeadlessHost(const std::string& dataFolder, std::uint64_t seed,
                           const std::function<void(engine::EngineServices&)>& wrapServices)
    : dataFolder_(dataFolder) {
    std::string error;
    // A failure here is only logged, and the host is still built.
    if (!saves_.CreateDirectories(dataFolder_, &error)) engine::Log::Error(error);
    prefs_ = std::make_unique<engine::Preferences>(saves_, dataFolder_);
    engine::EngineServices services;
    services.files = &saves_;
    services.content = &disk_;
    services.prefs = prefs_.get();
    services.audio = &audio_;
    services.ads = &ads_;
    services.device = &device_;
    services.clock = &clock_;
    services.dataFolder = dataFolder_;
    services.seed = seed;
    // Runs when all services are filled in and before the engine is made, so the engine only ever
    // gets the wrapped ones.
    if (wrapServices) wrapServices(services);
    engine_ = std::make_unique<engine::Engine>(services);
}

// Ends the engine while all other members still exist; left to the member order, the script and
// the callbacks declared after it would go first.
HeadlessHost::~HeadlessHost() { engine_.reset(); }

// Adds to whatever the tick already holds; of two presses on one tick the later point wins.
void HeadlessHost::PressAt(std::uint64_t tick, engine::Vec2 canvasPoint) {
    auto& f = script_[tick];
    f.pointerPressed = true;
    f.pointerCanvas = canvasPoint;
}

void HeadlessHost::KeyAt(std::uint64_t tick, engine::Key key) { script_[tick].keysPressed.push_back(key); }
void HeadlessHost::PauseAt(std::uint64_t tick) { script_[tick].appPaused = true; }
void HeadlessHost::ResumeAt(std::uint64_t tick) { script_[tick].appResumed = true; }
void HeadlessHost::QuitAt(std::uint64_t tick) { script_[tick].appQuit = true; }

// Jumps set for the same tick add up: 10 and 5 seconds move the clock by 15.
void HeadlessHost::AdvanceClockAt(std::uint64_t tick, double seconds) { clockJumps_[tick] += seconds; }
void HeadlessHost::TapAt(std::uint64_t tick, const std::string& buttonName) { taps_.emplace(tick, buttonName); }

void HeadlessHost::DragAt(std::uint64_t tick, engine::Vec2 from, engine::Vec2 to, int ticks) {
    if (ticks < 1) ticks = 1;
    // Both ends count, so ticks + 1 frames are filled: 3 ticks from tick 5 press on 5, move on 6
    // to 8 and release on 8. Other input on those ticks, such as keys, is kept.
    for (int i = 0; i <= ticks; ++i) {
        float t = float(i) / float(ticks);
        auto& f = script_[tick + std::uint64_t(i)];
        f.pointerCanvas = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        f.pointerPressed = f.pointerPressed || i == 0;
        f.pointerMoved = i > 0;
        f.pointerHeld = i < ticks;
        f.pointerReleased = i == ticks;
    }
}

// centre is left as it was when the result is false, while covered is set in every case.
bool HeadlessHost::ButtonCentre(const std::string& buttonName, engine::Vec2& centre, bool& covered) {
    std::vector<engine::ButtonSpot> spots = engine::TopLayerButtons(*engine_);
    const engine::ButtonSpot* spot = engine::FindButtonSpot(spots, buttonName);
    covered = false;
    std::vector<engine::ButtonSpot> all;
    if (!spot) {
        all = engine::AllActiveButtons(*engine_);
        spot = engine::FindButtonSpot(all, buttonName);
        covered = spot != nullptr;
    }
    if (!spot) return false;
    centre = spot->center;
    return true;
}

// A tap that finds no button uses up no press, so the next one on the same tick may still have it.
void HeadlessHost::ResolveTaps(std::uint64_t tick, engine::InputFrame& frame) {
    auto [first, last] = taps_.equal_range(tick);
    std::vector<std::string> later;
    for (auto it = first; it != last; ++it) {
        const std::string& name = it->second;
        if (frame.pointerPressed) {
            later.push_back(name);  // one press per tick: the next tick takes it
            continue;
        }
        engine::Vec2 centre{};
        bool covered = false;
        if (!ButtonCentre(name, centre, covered)) {
            engine::Log::Info("tap: no active button named " + name);
            continue;
        }
        // Pressed all the same, as a finger would: whatever covers it takes the press.
        if (covered) engine::Log::Info("tap: " + name + " is under a popup or shade");
        frame.pointerPressed = true;
        frame.pointerCanvas = centre;
    }
    // The names put off were copied into later, because this destroys the entries they came from.
    taps_.erase(first, last);
    for (auto& name : later) taps_.emplace(tick + 1, name);
}

void HeadlessHost::Tick() {
    // Behind a video the game holds still, as on a phone: no tick runs until it is
    // answered, so no countdown runs out behind it.
    if (!ads_.Covering().empty()) return;
    std::uint64_t tick = nextTick();
    // The jump is made before the tick's own step, so the engine sees both in the same tick.
    if (auto jump = clockJumps_.find(tick); jump != clockJumps_.end()) {
        clock_.Advance(jump->second);
        clockJumps_.erase(jump);
    }
    engine::InputFrame frame;
    if (auto it = script_.find(tick); it != script_.end()) {
        frame = it->second;
        script_.erase(it);
    }
    // Scripted presses are already in the frame and put taps off. The filter comes last, so it
    // sees the resolved taps and has the final word.
    ResolveTaps(tick, frame);
    if (inputFilter_) inputFilter_(frame);
    audio_.SetTick(tick);
    clock_.Advance(engine::Engine::kTickSeconds);
    if (measuring_) {
        // Only the engine's call lies between the two readings, on a clock that never goes back.
        auto start = std::chrono::steady_clock::now();
        engine_->Tick(frame);
        measuredSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++measuredTicks_;
    } else {
        engine_->Tick(frame);
    }
    saves_.WriteWaiting();  // a build without threads writes its saves here
    if (observer_) observer_(tick);
}

void HeadlessHost::MeasureTicks() {
    measuring_ = true;
    measuredSeconds_ = 0;
    measuredTicks_ = 0;
}

double HeadlessHost::MeanMeasuredTickMs() const {
    return measuredTicks_ ? measuredSeconds_ * 1000.0 / double(measuredTicks_) : 0.0;
}

// Counts calls, not ticks run: while an advert covers the game, 60 calls move nothing.
void HeadlessHost::RunTicks(int count) {
    for (int i = 0; i < count; ++i) Tick();
}

// cond is first asked after a tick, so even a condition that already holds costs one, and a
// maxTicks of 0 gives false. Calls held up by an advert count towards the limit too.
bool HeadlessHost::RunUntil(const std::function<bool()>& cond, int maxTicks) {
    for (int i = 0; i < maxTicks; ++i) {
        Tick();
        if (cond()) return true;
    }
    return false;
}

}  // namespace backend
