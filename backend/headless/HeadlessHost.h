#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/headless/ManualClock.h"
#include "backend/headless/RecordingAudio.h"
#include "backend/headless/RecordingDevice.h"
#include "backend/headless/ScriptedAdvertising.h"
#include "backend/NativeFileStore.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "engine/WriteBehindFileStore.h"

namespace backend {

// Runs the engine with no window: fixed time steps, scripted input, a recording audio
// sink, a scripted advertising service and a manual clock that advances with game time.
// Ticks are numbered from 1: the first Tick() is tick 1.
class HeadlessHost {
public:
    // `wrapServices`, when given, may replace or wrap the services before the engine gets
    // them (a replay's clock, a recorder around the advertising service).
    HeadlessHost(const std::string& dataFolder, std::uint64_t seed,
                 const std::function<void(engine::EngineServices&)>& wrapServices = {});
    ~HeadlessHost();

    engine::Engine& engine() { return *engine_; }
    RecordingAudio& audio() { return audio_; }
    ScriptedAdvertising& ads() { return ads_; }
    RecordingDevice& device() { return device_; }
    ManualClock& clock() { return clock_; }
    engine::Preferences& prefs() { return *prefs_; }
    // The data folder as the game sees it: writes reach the disk on the save writer's
    // thread (FlushSaves waits for them); reads see them at once.
    engine::WriteBehindFileStore& files() { return saves_; }
    void FlushSaves() { saves_.Flush(); }
    const std::string& dataFolder() const { return dataFolder_; }

    // Scripted input for a given tick (1-based, absolute).
    void PressAt(std::uint64_t tick, engine::Vec2 canvasPoint = {});
    void KeyAt(std::uint64_t tick, engine::Key key);
    void PauseAt(std::uint64_t tick);
    void ResumeAt(std::uint64_t tick);
    void QuitAt(std::uint64_t tick);
    // Moves the clock forward by `seconds` just before tick `tick` runs, as if the player
    // had left the game that long (the ticks themselves add only 1/60 s each).
    void AdvanceClockAt(std::uint64_t tick, double seconds);
    // Presses the centre of the named button (object name or a "Parent/Child" path) as
    // it stands at that tick; when there is none, the tick logs so and nothing is pressed.
    void TapAt(std::uint64_t tick, const std::string& buttonName);
    // Pointer down at from on tick, moving in a straight line, up at to after ticks more
    // ticks (canvas units). Each tick of the drag holds the pointer.
    void DragAt(std::uint64_t tick, engine::Vec2 from, engine::Vec2 to, int ticks);
    // Where a tap on the named button lands now: its centre, searched on the top layer
    // first; covered tells when it is only found under a popup or shade. False when no
    // active interactable button has that name.
    bool ButtonCentre(const std::string& buttonName, engine::Vec2& centre, bool& covered);
    // Input for the very next tick.
    void PressNext(engine::Vec2 canvasPoint = {}) { PressAt(nextTick(), canvasPoint); }
    void KeyNext(engine::Key key) { KeyAt(nextTick(), key); }

    std::uint64_t nextTick() const { return engine_->tickCount() + 1; }

    // Runs the next tick, unless an advert covers the game (then nothing happens).
    void Tick();
    void RunTicks(int count);
    void RunSeconds(double seconds) { RunTicks(int(seconds * 60.0 + 0.5)); }
    // Ticks until cond holds (checked after each tick) or maxTicks ran; true if it held.
    bool RunUntil(const std::function<bool()>& cond, int maxTicks);
    // Called before every tick with the input the script gives it, to add to or replace it
    // (the bot's presses, a replayed session's input).
    void SetInputFilter(std::function<void(engine::InputFrame&)> filter) { inputFilter_ = std::move(filter); }
    // Called after every tick with its number.
    void SetTickObserver(std::function<void(std::uint64_t)> observer) { observer_ = std::move(observer); }
    // From now on, times the engine's own ticks in real time, leaving out the host's work
    // around them (the script, and the saves a build without threads writes after each
    // tick), so that builds compare; starts the count afresh.
    void MeasureTicks();
    // Mean real time of a measured tick in milliseconds; 0 before one ran.
    double MeanMeasuredTickMs() const;

private:
    void ResolveTaps(std::uint64_t tick, engine::InputFrame& frame);

    std::string dataFolder_;
    NativeFileStore disk_;
    engine::WriteBehindFileStore saves_{disk_};
    std::unique_ptr<engine::Preferences> prefs_;
    RecordingAudio audio_;
    ScriptedAdvertising ads_;
    RecordingDevice device_;
    ManualClock clock_;
    std::unique_ptr<engine::Engine> engine_;
    std::map<std::uint64_t, engine::InputFrame> script_;
    std::map<std::uint64_t, double> clockJumps_;
    std::function<void(engine::InputFrame&)> inputFilter_;
    std::multimap<std::uint64_t, std::string> taps_;
    std::function<void(std::uint64_t)> observer_;
    bool measuring_ = false;
    double measuredSeconds_ = 0;
    std::uint64_t measuredTicks_ = 0;
};

}  // namespace backend
