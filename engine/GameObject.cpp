/*
 * Switches scene objects on and off and attaches components, keeping the cached hierarchy state
 * and the component hooks in step. A change first rewrites the cached state of the affected
 * subtree and only then runs hooks, an object's own components before its children. Activation and
 * attaching both lead to Awake, then OnEnable, unless the scene is in a batch, which queues the
 * component instead. enableNotified_ lets OnDisable run only after a matching OnEnable.
 */
#include "engine/GameObject.h"

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string objectName, std::uint64_t id)
    : name(std::move(objectName)), scene_(scene), id_(id) {}

GameObject::~GameObject() = default;

Engine& GameObject::engine() const { return scene_.engine(); }

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    // Under an inactive parent only the flag changes: the effective state is false before and
    // after, so no hook runs.
    if (wasActive != ActiveInHierarchy()) PropagateActive(!wasActive);
}

void GameObject::AfterReparent(bool wasActive) {
    if (destroyed_) return;
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) PropagateActive(nowActive);
}

void GameObject::RefreshActiveInHierarchy() {
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        const Transform* parent = o->transform.parent();
        // The parent's cached value is already final, since children are pushed only after their
        // parent is updated.
        bool now = o->activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
        // An unchanged object leaves its whole subtree unchanged.
        if (now == o->activeInHierarchy_) continue;
        o->activeInHierarchy_ = now;
        if (now) scene_.NoteMayStart(*o);
        for (Transform* child : o->transform.children()) stack.push_back(&child->gameObject());
    }
}

void GameObject::PropagateActive(bool nowActive) {
    // NOTE: hooks may add components or re-parent children, so walk by index over
    // what existed when the change began.
    size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i].get();
        if (nowActive) {
            if (!c->awoken_) {
                if (scene_.InBatch()) {
                    scene_.QueueAwake(c);
                    continue;
                }
                c->awoken_ = true;
                scene_.NoteMayStart(c);
                c->Awake();
            }
            // Awake may have switched the object off, or caused a nested activation that already
            // sent OnEnable, so both are checked again.
            if (c->enabled_ && !c->enableNotified_ && ActiveInHierarchy()) {
                c->enableNotified_ = true;
                c->OnEnable();
            }
        } else if (c->enableNotified_) {
            c->enableNotified_ = false;
            c->OnDisable();
        }
    }
    if (!nowActive) engine().OnObjectDeactivated(*this);
    // A copy, since a hook that re-parents a child would change the list during the walk.
    std::vector<Transform*> kids = transform.children();
    for (Transform* child : kids) {
        GameObject& g = child->gameObject();
        if (g.activeSelf_ && !g.destroyed_) g.PropagateActive(nowActive);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    // A kept null answer would otherwise go on hiding the new component from GetComponent.
    found_.clear();
    scene_.Register(c);
    c->OnAttached();
    if (!ActiveInHierarchy()) return;
    if (scene_.InBatch()) {
        scene_.QueueAwake(c);
        return;
    }
    c->awoken_ = true;
    scene_.NoteMayStart(c);
    c->Awake();
    if (c->enabled_ && !c->enableNotified_ && ActiveInHierarchy()) {
        c->enableNotified_ = true;
        c->OnEnable();
    }
}

// Searches each child's whole subtree before its next sibling: with children A and B, a match
// below A wins over B itself.
GameObject* GameObject::FindChild(const std::string& childName) const {
    for (Transform* child : transform.children()) {
        if (child->gameObject().name == childName) return &child->gameObject();
        if (GameObject* deeper = child->gameObject().FindChild(childName)) return deeper;
    }
    return nullptr;
}

}  // namespace engine
