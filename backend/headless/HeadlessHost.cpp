#include "backend/headless/HeadlessHost.h"

#include "engine/Log.h"

namespace backend {

HeadlessHost::HeadlessHost(const std::string& dataFolder, std::uint64_t seed) : dataFolder_(dataFolder) {
    std::string error;
    if (!saves_.CreateDirectories(dataFolder_, &error)) engine::Log::Error(error);
    prefs_ = std::make_unique<engine::Preferences>(saves_, dataFolder_);
    engine::EngineServices services;
    services.files = &saves_;
    services.prefs = prefs_.get();
    services.audio = &audio_;
    services.ads = &ads_;
    services.device = &device_;
    services.clock = &clock_;
    services.dataFolder = dataFolder_;
    services.seed = seed;
    engine_ = std::make_unique<engine::Engine>(services);
}

HeadlessHost::~HeadlessHost() { engine_.reset(); }

void HeadlessHost::PressAt(std::uint64_t tick, engine::Vec2 canvasPoint) {
    auto& f = script_[tick];
    f.pointerPressed = true;
    f.pointerCanvas = canvasPoint;
}

void HeadlessHost::KeyAt(std::uint64_t tick, engine::Key key) { script_[tick].keysPressed.push_back(key); }
void HeadlessHost::PauseAt(std::uint64_t tick) { script_[tick].appPaused = true; }
void HeadlessHost::ResumeAt(std::uint64_t tick) { script_[tick].appResumed = true; }
void HeadlessHost::QuitAt(std::uint64_t tick) { script_[tick].appQuit = true; }

void HeadlessHost::Tick() {
    std::uint64_t tick = nextTick();
    engine::InputFrame frame;
    if (auto it = script_.find(tick); it != script_.end()) {
        frame = it->second;
        script_.erase(it);
    }
    audio_.SetTick(tick);
    clock_.Advance(engine::Engine::kTickSeconds);
    engine_->Tick(frame);
    if (observer_) observer_(tick);
}

void HeadlessHost::RunTicks(int count) {
    for (int i = 0; i < count; ++i) Tick();
}

bool HeadlessHost::RunUntil(const std::function<bool()>& cond, int maxTicks) {
    for (int i = 0; i < maxTicks; ++i) {
        Tick();
        if (cond()) return true;
    }
    return false;
}

}  // namespace backend
