#include "engine/Engine.h"

#include "engine/FileStore.h"
#include "engine/Random.h"
#include "engine/UIClicks.h"

namespace engine {

Engine::Engine(const EngineServices& services)
    : services_(services), random_(std::make_unique<Random>()), scene_(std::make_unique<Scene>(*this)) {
    random_->Seed(services.seed);
}

Engine::~Engine() {
    scene_->DestroyAll();
    sequences_.Clear();
    tweens_.Clear();
    scene_.reset();
}

void Engine::Tick(const InputFrame& arrived) {
    ++tick_;
    sequences_.SetTick(tick_);
    invoker_.SetTick(tick_);

    // 1. Input and app events that arrived since the last tick: keys through the player's
    //    bindings (or to a binding being made); pointer clicks, then the keyboard and
    //    gamepad over the buttons (which may turn a key into a throw).
    InputFrame input = arrived;
    bindings_.Apply(input);
    input_.BeginTick(input);
    DeliverAppEvents(input);
    if (input.pointerPressed && DispatchClick(*this, input.pointerCanvas)) input_.TakePress();
    navigator_.HandleInput(*this, input_);
    if (paused_) {
        if (whilePaused) whilePaused();
        return;
    }
    // 2. Start of components created since the last tick.
    scene_->RunStarts();
    // 3. Physics: move bodies, report new overlaps.
    physics_.Step(kTickSeconds);
    // 4. Update of every active component, in creation order.
    scene_->RunUpdates();
    // 5. Timed sequences and delayed calls that are due.
    sequences_.Advance(tick_, kTickSeconds);
    invoker_.Advance(tick_, kTickSeconds);
    // 6. Tweens advance; completion callbacks run.
    tweens_.Advance(kTickSeconds);
    // 7. Deferred destruction.
    scene_->FlushDestroyed();
}

void Engine::DeliverAppEvents(const InputFrame& input) {
    if (input.appPaused)
        scene_->ForEachActiveComponent([](Component& c) { c.OnApplicationPause(true); });
    if (input.appResumed)
        scene_->ForEachActiveComponent([](Component& c) { c.OnApplicationPause(false); });
    if (input.appQuit) {
        scene_->ForEachActiveComponent([](Component& c) { c.OnApplicationQuit(); });
        quitRequested_ = true;
    }
    // A paused app may never come back and a quitting one is about to end: what the
    // components wrote, including on the way out, must be on the disk now.
    if ((input.appPaused || input.appQuit) && services_.files) services_.files->Flush();
}

void Engine::OnObjectDeactivated(GameObject& object) { sequences_.StopOwnedBy(object.id()); }

void Engine::OnObjectDestroyed(GameObject& object) {
    sequences_.StopOwnedBy(object.id());
    invoker_.CancelAllFor(object.id());
    tweens_.KillFor(object.id());
}

}  // namespace engine
