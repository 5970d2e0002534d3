#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/FocusNavigator.h"
#include "engine/KeyBindings.h"
#include "engine/Input.h"
#include "engine/Invoker.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"
#include "engine/SequenceRunner.h"
#include "engine/SpriteCatalog.h"
#include "engine/TweenManager.h"

namespace engine {

class AudioDevice;
class Advertising;
class Clock;
class Device;
class FileStore;
class Preferences;
class Random;

// The platform services a backend hands to the engine. All must outlive the engine.
struct EngineServices {
    FileStore* files = nullptr;    // the data folder: saves and preferences
    // The shipped content, only read; `files` when unset. Apart from `files` so that a
    // failing or write-behind data folder (a test's, a replay's) never stands between the
    // game and its content.
    const FileStore* content = nullptr;
    Preferences* prefs = nullptr;
    AudioDevice* audio = nullptr;
    Advertising* ads = nullptr;
    Device* device = nullptr;
    Clock* clock = nullptr;
    std::string dataFolder;
    std::uint64_t seed = 1;
};

// The frame loop and the subsystems of one running game. One tick is 1/60 s of game
// time whatever the display does; see Tick for the order of work within a tick.
class Engine {
public:
    static constexpr double kTickSeconds = 1.0 / 60.0;

    explicit Engine(const EngineServices& services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs one tick: input, starts, physics, updates, sequences and delayed calls,
    // tweens, destruction.
    void Tick(const InputFrame& input);

    Scene& scene() { return *scene_; }
    Physics2D& physics() { return physics_; }
    SequenceRunner& sequences() { return sequences_; }
    Invoker& invoker() { return invoker_; }
    TweenManager& tweens() { return tweens_; }
    const Input& input() const { return input_; }
    Random& random() { return *random_; }
    SpriteCatalog& sprites() { return sprites_; }
    FocusNavigator& navigator() { return navigator_; }
    KeyBindings& bindings() { return bindings_; }
    const KeyBindings& bindings() const { return bindings_; }
    const FocusNavigator& navigator() const { return navigator_; }

    FileStore& files() { return *services_.files; }
    const FileStore& content() const {
        if (services_.content) return *services_.content;
        return *services_.files;
    }
    Preferences& prefs() { return *services_.prefs; }
    AudioDevice& audio() { return *services_.audio; }
    Advertising& ads() { return *services_.ads; }
    Device& device() { return *services_.device; }
    Clock& clock() { return *services_.clock; }
    const std::string& dataFolder() const { return services_.dataFolder; }

    double deltaTime() const { return kTickSeconds; }
    std::uint64_t tickCount() const { return tick_; }
    double time() const { return double(tick_) * kTickSeconds; }
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    // A paused engine runs only the input phase (clicks, keys, app events), so the game
    // stands still under a pause card whose buttons still work. Ticks keep counting.
    void SetPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }
    // Called once a tick while paused, after the input phase: for what must still move over
    // the pause card (a notice fading out). One user; nothing when unset.
    std::function<void()> whilePaused;

    // A short line for the player from the platform (a screenshot written), shown by
    // whatever the game set here; nothing when it set nothing.
    std::function<void(const std::string&)> onNotice;
    void Notice(const std::string& line) {
        if (onNotice) onNotice(line);
    }

    // Hooks from the scene.
    void OnObjectDeactivated(GameObject& object);
    void OnObjectDestroyed(GameObject& object);
    int NextVoice() { return ++lastVoice_; }

private:
    void DeliverAppEvents(const InputFrame& input);

    EngineServices services_;
    std::unique_ptr<Random> random_;
    SpriteCatalog sprites_;
    Input input_;
    Physics2D physics_;
    SequenceRunner sequences_;
    Invoker invoker_;
    TweenManager tweens_;
    FocusNavigator navigator_;
    KeyBindings bindings_;
    std::unique_ptr<Scene> scene_;  // last member: destroyed first, while the rest live
    std::uint64_t tick_ = 0;
    int lastVoice_ = 0;
    bool quitRequested_ = false;
    bool paused_ = false;
};

}  // namespace engine
