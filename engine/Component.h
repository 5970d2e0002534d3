#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;
class Engine;
class Collider2D;
class Sequence;

// Base of every behaviour attached to a scene object.
//
// Lifecycle contract:
// - Awake: once, when the component is created on an active object (or, for an object
//   created inactive, when it is first activated). Inside a scene batch (templates, the
//   authored scene) Awake waits until the batch ends, so scene values are already set.
// - OnEnable / OnDisable: whenever the component becomes active-and-enabled or stops being so.
// - Start: once, in the tick phase that precedes the component's first Update.
// - Update: every tick while active and enabled, in creation order.
// - OnTriggerEnter2D: when a collider of this object's body starts touching another.
// - OnApplicationPause / OnApplicationQuit: app events, delivered to active components.
// - OnDestroy: just before the component is deleted (end of tick).
class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Update() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    // Starts a timed sequence owned by this component's object.
    void StartCoroutine(Sequence sequence);
    // Delayed call of an operation by name, owned by this component's object;
    // CancelInvoke(name) cancels every pending call of that name on the object.
    void Invoke(const std::string& name, double delaySeconds, std::function<void()> fn);
    void CancelInvoke(const std::string& name);

protected:
    // For engine components that register with a subsystem (physics, audio, drawing):
    // called right after the component is attached, before Awake, and just before it is
    // deleted.
    virtual void OnAttached() {}
    virtual void OnDetached() {}

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable ran and OnDisable has not
    bool updates_ = true;          // its class has an Update of its own (see AddComponent)
    std::uint64_t serial_ = 0;     // creation order within the scene
};

}  // namespace engine
