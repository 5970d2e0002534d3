/*
 * Links a component to its owner object and the engine's services, and turns changes of the
 * enabled flag into OnEnable and OnDisable calls.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform; }
Engine& Component::engine() const { return owner_->engine(); }

bool Component::IsActiveAndEnabled() const {
    return enabled_ && awoken_ && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (value) owner_->scene().NoteMayStart(this);
    // Before Awake or under an inactive object only the flag changes; no callback runs from here.
    if (!awoken_ || !owner_->ActiveInHierarchy()) return;
    if (value && !enableNotified_) {
        // Set before the callback, so an OnEnable that disables its own component still gets the
        // matching OnDisable.
        enableNotified_ = true;
        OnEnable();
    } else if (!value && enableNotified_) {
        enableNotified_ = false;
        OnDisable();
    }
}

void Component::StartCoroutine(Sequence sequence) {
    engine().sequences().Start(*owner_, std::move(sequence));
}

void Component::Invoke(const std::string& name, double delaySeconds, std::function<void()> fn) {
    engine().invoker().Invoke(*owner_, name, delaySeconds, std::move(fn));
}

void Component::CancelInvoke(const std::string& name) { engine().invoker().Cancel(*owner_, name); }

}  // namespace engine
