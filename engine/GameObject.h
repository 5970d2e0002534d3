#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace engine {

class Scene;
class Engine;

// A scene object: name, tag, active flag, transform (with parent) and components.
// Owned by the Scene; destruction is deferred to the end of the tick, so a pointer
// obtained during a tick stays valid until that tick ends.
class GameObject {
public:
    GameObject(Scene& scene, std::string name, std::uint64_t id);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag;
    Transform transform{*this};

    std::uint64_t id() const { return id_; }
    Scene& scene() const { return scene_; }
    Engine& engine() const;

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date by SetActive and re-parenting, since the scene asks it of every
    // component every tick.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed_; }

    // Creates the component; Awake/OnEnable follow the rules in Component.h.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        // Most components (images, texts, colliders) have nothing to do each tick; the
        // scene's update walk skips them rather than call an empty Update on hundreds.
        owned->updates_ = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        Attach(std::move(owned));
        return raw;
    }

    // The first component that is a T. The answer is kept per T until a component is
    // added: the UI's walks ask every object for the same few kinds every frame, and a
    // dynamic_cast per component and question was most of what a still screen cost.
    template <class T>
    T* GetComponent() const {
        const std::type_info* kind = &typeid(T);
        for (const Found& f : found_)
            if (f.kind == kind) return static_cast<T*>(f.component);
        T* match = nullptr;
        for (auto& c : components_)
            if ((match = dynamic_cast<T*>(c.get()))) break;
        found_.push_back({kind, match});
        return match;
    }

    // Depth-first search of this object and its descendants (active or not).
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform.children())
            if (auto* t = child->gameObject().GetComponentInChildren<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The first direct or indirect child with this name, or null.
    GameObject* FindChild(const std::string& childName) const;

    // Called by Transform::SetParent: a new parent may switch the object on or off.
    void AfterReparent(bool wasActive);

private:
    friend class Scene;
    friend class Transform;  // re-parenting refreshes the cached hierarchy state
    void Attach(std::unique_ptr<Component> component);
    // Runs the activation hooks of this object and its descendants after the effective
    // active state changed.
    void PropagateActive(bool nowActive);
    // Recomputes the cached hierarchy state after this object's own flag or parent
    // changed, descending only where a value actually changed. Runs before any hook so
    // hooks see the new state throughout the tree.
    void RefreshActiveInHierarchy();

    Scene& scene_;
    std::uint64_t id_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    // GetComponent's answers: the T* (as void*) for the type asked, null for none.
    struct Found {
        const std::type_info* kind;
        void* component;
    };
    mutable std::vector<Found> found_;
};

}  // namespace engine
