#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Template.h"

namespace engine {

class Engine;

// Owns every scene object. Creation is immediate; destruction is queued and carried out
// at the end of the tick (phase 7), so raw pointers stay valid for the rest of a tick.
class Scene {
public:
    explicit Scene(Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }

    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Builds the template inside a batch, places the root, then runs the deferred Awakes.
    GameObject* Instantiate(const Template& tmpl, Vec3 position = {}, float rotationDeg = 0,
                            Transform* parent = nullptr);
    // Queues the object and its descendants for destruction at the end of this tick, or
    // after delaySeconds of game time.
    void Destroy(GameObject* object, double delaySeconds = 0);
    // The object (a root) survives ChangeScene.
    void DontDestroyOnLoad(GameObject* object);
    // Destroys every object that is not kept across scene changes, then builds the next
    // scene with build (which runs inside a batch).
    void ChangeScene(const std::function<void(Engine&)>& build);

    GameObject* Find(const std::string& name) const;
    bool Contains(const GameObject* object) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // While a batch is open, Awake and OnEnable of new components wait; EndBatch runs
    // them in creation order. Batches nest.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();
    struct Batch {
        explicit Batch(Scene& s) : scene(s) { scene.BeginBatch(); }
        ~Batch() { scene.EndBatch(); }
        Scene& scene;
    };

    // Tick phases, driven by Engine::Tick.
    void RunStarts();
    void RunUpdates();
    void FlushDestroyed();
    template <class F>
    void ForEachActiveComponent(F&& fn) {
        size_t count = components_.size();
        for (size_t i = 0; i < count; ++i)
            if (Component* c = components_[i].component; c && Live(*c)) fn(*c);
    }

    // The same for the components `kind` accepts (each kind a plain function). The scene
    // keeps a list per kind asked for, from the first walk on, and adds each new component
    // it accepts: the walks made every frame or press for a few kinds among thousands of
    // components pay for those few. fn must not add or remove components.
    using Kind = bool (*)(const Component&);
    template <class F>
    void ForEachActiveComponentOf(Kind kind, F&& fn) {
        for (const Entry& e : ListOf(kind).components)
            if (e.component && Live(*e.component)) fn(*e.component);
    }

    size_t ComponentCount() const { return components_.size(); }
    // Changes whenever a component comes or goes or an object changes parent, so that
    // what was found by walking the hierarchy can be kept until it does.
    std::uint64_t HierarchyVersion() const { return hierarchyVersion_; }
    // Destroys every object now; used when the engine shuts down.
    void DestroyAll();

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    // Something may have made an unstarted component active and enabled.
    void NoteMayStart(Component* component) {
        if (!component->started_) due_.emplace(component->serial_, component);
    }
    void NoteMayStart(GameObject& object) {
        for (auto& c : object.components_) NoteMayStart(c.get());
    }
    void Register(Component* component);
    void Unregister(Component* component);
    void AddStarted(Component* component);
    bool InBatch() const { return batchDepth_ > 0; }
    // Component::IsActiveAndEnabled, inlined for the per-tick walks.
    static bool Live(const Component& c) { return c.enabled_ && c.awoken_ && c.owner_->activeInHierarchy_; }
    void QueueAwake(Component* component) { pendingAwake_.push_back(component); }
    void DestroyNow(GameObject* object);

    Engine& engine_;
    std::uint64_t nextId_ = 1;
    int batchDepth_ = 0;
    std::vector<std::unique_ptr<GameObject>> objects_;
    // A component with its creation serial; the pointer is null where removed, the
    // serial stays, so lists of these stay sorted and are searched by halving.
    struct Entry {
        std::uint64_t serial;
        Component* component;
    };
    static bool SerialBefore(const Entry& e, std::uint64_t serial) { return e.serial < serial; }
    static Entry* FindEntry(std::vector<Entry>& list, const Component* component);
    std::vector<Entry> components_;  // creation order
    std::vector<Component*> pendingAwake_;
    // Unstarted components that may have become active and enabled since the last walk,
    // by creation serial: made, awoken, enabled, or on an object that became active. A
    // screen keeps thousands of unstarted components on hidden objects, and RunStarts
    // visits only these.
    std::map<std::uint64_t, Component*> due_;
    std::uint64_t hierarchyVersion_ = 0;
    // Started components in creation order, the only ones RunUpdates visits.
    std::vector<Entry> started_;
    size_t removedStarted_ = 0;
    std::uint64_t nextSerial_ = 1;
    std::vector<GameObject*> destroyQueue_;
    size_t removedComponents_ = 0;
    struct KindList {
        Kind kind;
        std::vector<Entry> components;  // creation order, null where removed
        size_t removed = 0;
    };
    KindList& ListOf(Kind kind);
    static void DropRemoved(std::vector<Entry>& list, size_t& removed);
    std::deque<KindList> kindLists_;  // a deque: a list stays put while another is added
};

}  // namespace engine
