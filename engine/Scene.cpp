/*
 * Owns the game objects and drives their components from Awake through Start and Update to
 * OnDestroy. Creation is batched so that Awake runs once the outermost batch ends, and destruction
 * is two-step: Destroy marks and queues, FlushDestroyed tears down and frees. Component lists are
 * sorted by serial, which is creation order. Removal blanks an entry instead of erasing it, so a
 * walk in progress keeps its positions, and compaction waits for a suitable moment.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

Scene::Scene(Engine& engine) : engine_(engine) {}

Scene::~Scene() = default;

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), nextId_++));
    GameObject* obj = objects_.back().get();
    if (parent) obj->transform.SetParent(parent, false);
    return obj;
}

GameObject* Scene::Instantiate(const Template& tmpl, Vec3 position, float rotationDeg, Transform* parent) {
    GameObject* root = nullptr;
    {
        // The batch holds Awake back until the block ends, so the new components wake with their
        // parent, position and rotation already set.
        Batch batch(*this);
        root = tmpl.build(engine_);
        if (!root) return nullptr;
        if (parent) root->transform.SetParent(parent, false);
        root->transform.SetPosition(position);
        root->transform.SetRotation(rotationDeg);
    }
    return root;
}

void Scene::EndBatch() {
    // Batches nest: an Instantiate inside ChangeScene's build drops the depth from 2 to 1 and
    // returns here; the outer end reaches 0 and wakes everything.
    if (--batchDepth_ > 0) return;
    // Awake may create further components; they join the end of the queue.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        Component* c = pendingAwake_[i];
        GameObject& owner = c->gameObject();
        if (c->awoken_ || owner.IsDestroyed() || !owner.ActiveInHierarchy()) continue;
        // Set before the call because an Awake that ends a batch of its own re-enters this loop;
        // the flag keeps the inner walk from waking this component twice.
        c->awoken_ = true;
        NoteMayStart(c);
        c->Awake();
        // Checked again since Awake may have disabled the component or deactivated its object.
        if (c->enabled_ && !c->enableNotified_ && owner.ActiveInHierarchy()) {
            c->enableNotified_ = true;
            c->OnEnable();
        }
    }
    pendingAwake_.clear();
}

void Scene::Destroy(GameObject* object, double delaySeconds) {
    if (!object || object->destroyed_) return;
    if (delaySeconds > 0) {
        engine_.invoker().Invoke(*object, "Destroy", delaySeconds, [this, object] { Destroy(object); });
        return;
    }
    // The whole subtree is marked at once, so Find and Contains stop reporting it, but only the
    // top object is queued; DestroyNow collects the descendants itself.
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroyed_ = true;
        for (Transform* child : o->transform.children()) stack.push_back(&child->gameObject());
    }
    destroyQueue_.push_back(object);
}

void Scene::DontDestroyOnLoad(GameObject* object) {
    if (object) object->persistent_ = true;
}

void Scene::ChangeScene(const std::function<void(Engine&)>& build) {
    // Only the root's persistent flag counts: a persistent child goes with its non-persistent
    // root.
    for (auto& obj : objects_)
        if (!obj->transform.parent() && !obj->persistent_) Destroy(obj.get());
    // The old objects are torn down before the build starts, so their OnDestroy calls cannot touch
    // the new scene's objects.
    FlushDestroyed();
    Batch batch(*this);
    build(engine_);
}

GameObject* Scene::Find(const std::string& name) const {
    for (auto& obj : objects_)
        if (!obj->destroyed_ && obj->name == name) return obj.get();
    return nullptr;
}

// Compares addresses and never dereferences `object`, so a pointer to an object already freed may
// be asked about.
bool Scene::Contains(const GameObject* object) const {
    for (auto& obj : objects_)
        if (obj.get() == object) return !obj->destroyed_;
    return false;
}

void Scene::Register(Component* component) {
    // Serials only grow, so appending keeps components_ and the kind lists sorted for FindEntry's
    // binary search.
    component->serial_ = nextSerial_++;
    ++hierarchyVersion_;
    components_.push_back(Entry{component->serial_, component});
    for (KindList& list : kindLists_)
        if (list.kind(*component)) list.components.push_back(Entry{component->serial_, component});
    NoteMayStart(component);
}

void Scene::Unregister(Component* component) {
    ++hierarchyVersion_;
    if (Entry* e = FindEntry(components_, component)) {
        // The blanked entry keeps its serial, so the list stays sorted.
        e->component = nullptr;
        ++removedComponents_;
    }
    for (KindList& list : kindLists_) {
        if (Entry* e = FindEntry(list.components, component)) {
            e->component = nullptr;
            ++list.removed;
        }
    }
    if (!component->started_) {
        due_.erase(component->serial_);
        return;
    }
    if (Entry* e = component->updates_ ? FindEntry(started_, component) : nullptr) {
        e->component = nullptr;
        ++removedStarted_;
    }
}

// The first request for a kind scans all components; from then on Register and Unregister keep its
// list current.
Scene::KindList& Scene::ListOf(Kind kind) {
    for (KindList& list : kindLists_)
        if (list.kind == kind) return list;
    KindList& list = kindLists_.emplace_back(KindList{kind, {}, 0});
    for (const Entry& e : components_)
        if (e.component && kind(*e.component)) list.components.push_back(e);
    return list;
}

void Scene::DropRemoved(std::vector<Entry>& list, size_t& removed) {
    // Compacts only when more than half is blank: with 4 entries, 2 blanks stay and 3 are cleared,
    // which spreads the cost over many removals.
    if (removed * 2 <= list.size()) return;
    list.erase(std::remove_if(list.begin(), list.end(), [](const Entry& e) { return !e.component; }), list.end());
    removed = 0;
}

Scene::Entry* Scene::FindEntry(std::vector<Entry>& list, const Component* component) {
    auto at = std::lower_bound(list.begin(), list.end(), component->serial_, SerialBefore);
    return at != list.end() && at->component == component ? &*at : nullptr;
}

void Scene::AddStarted(Component* component) {
    if (!component->updates_) return;
    // Components may start out of creation order: if serial 5 runs already and 3 starts later, 3
    // is inserted before it.
    auto at = std::lower_bound(started_.begin(), started_.end(), component->serial_, SerialBefore);
    started_.insert(at, Entry{component->serial_, component});
}

// In creation order. A component a Start makes ready further on starts in this walk; one
// it makes ready earlier on, and one it creates, waits for the next tick.
void Scene::RunStarts() {
    if (due_.empty()) return;
    // Components created during the walk get serials from `end` upward, which keeps them out of
    // this tick.
    const std::uint64_t end = nextSerial_;
    for (auto it = due_.begin(); it != due_.end() && it->first < end;) {
        const std::uint64_t at = it->first;
        Component* c = it->second;
        due_.erase(it);
        if (!c->started_ && Live(*c)) {
            // Marked and listed before Start runs, so an Unregister during Start finds the
            // component in started_.
            c->started_ = true;
            AddStarted(c);
            c->Start();
        }
        it = due_.upper_bound(at);  // the Start may have added or removed entries
    }
}

void Scene::RunUpdates() {
    // Compacted here, not when objects are destroyed, as a destruction may happen
    // during this walk.
    if (removedStarted_ * 2 > started_.size()) {
        started_.erase(std::remove_if(started_.begin(), started_.end(),
                                      [](const Entry& e) { return !e.component; }),
                       started_.end());
        removedStarted_ = 0;
    }
    // Nothing starts during this phase, so the list does not grow while it is walked.
    size_t count = started_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = started_[i].component;
        if (c && Live(*c)) c->Update();
    }
}

void Scene::DestroyNow(GameObject* root) {
    // Deactivation comes first, while the hierarchy is still whole and no OnDestroy has run.
    if (root->ActiveInHierarchy()) root->PropagateActive(false);
    std::vector<GameObject*> order;  // parents before children
    order.push_back(root);
    for (size_t i = 0; i < order.size(); ++i)
        for (Transform* child : order[i]->transform.children()) order.push_back(&child->gameObject());
    // Walking backwards tears children down before parents: root A with children B and C, and D
    // under B, goes D, C, B, A.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* o = *it;
        o->destroyed_ = true;
        engine_.OnObjectDestroyed(*o);
        for (auto& c : o->components_) {
            // A component that never woke gets no OnDestroy, but it is still detached and
            // unregistered.
            if (c->awoken_) c->OnDestroy();
            c->OnDetached();
            Unregister(c.get());
        }
    }
    root->transform.DetachSilently();
}

void Scene::FlushDestroyed() {
    if (destroyQueue_.empty()) return;
    while (!destroyQueue_.empty()) {
        std::vector<GameObject*> queue;
        // Teardown callbacks may call Destroy; the swap sends those objects to a new queue for the
        // next round, so the vector being walked does not change.
        queue.swap(destroyQueue_);
        for (GameObject* o : queue) DestroyNow(o);
    }
    // Memory is released only after every round, so pointers queued by callbacks stay valid until
    // then.
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; }),
                   objects_.end());
    DropRemoved(components_, removedComponents_);
    for (KindList& list : kindLists_) DropRemoved(list.components, list.removed);
}

void Scene::DestroyAll() {
    // Unlike ChangeScene, this takes persistent roots too.
    for (auto& obj : objects_)
        if (!obj->transform.parent() && !obj->destroyed_) Destroy(obj.get());
    // Objects whose ancestors were destroyed are already marked; roots are queued.
    FlushDestroyed();
}

}  // namespace engine
