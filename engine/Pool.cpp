/*
 * Reuses scene objects by keeping a record for each one built, matched by template name and marked
 * spawned or not. Spawn takes the first idle record or appends a new one, and Despawn clears the
 * mark and switches the object off. Records stay in the list, so lookups scan it from the start.
 */
#include "engine/Pool.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

Pool::Pool(GameObject& owner, std::string name) : owner_(owner), name_(std::move(name)) {}

GameObject* Pool::Spawn(const Template& tmpl, Vec3 position, float rotationDeg) {
    for (auto& inst : instances_) {
        if (inst.spawned || inst.templateName != tmpl.name || inst.object->IsDestroyed()) continue;
        GameObject* obj = inst.object;
        inst.spawned = true;
        ++inst.generation;
        obj->transform.SetParent(&owner_.transform, false);
        obj->transform.SetPosition(position);
        obj->transform.SetRotation(rotationDeg);
        // Activation comes last, so whatever it triggers finds the instance marked, parented and
        // placed.
        obj->SetActive(true);
        return obj;
    }
    GameObject* obj = owner_.scene().Instantiate(tmpl, position, rotationDeg, &owner_.transform);
    if (!obj) return nullptr;
    instances_.push_back({obj, tmpl.name, true, 1});
    return obj;
}

void Pool::Despawn(GameObject* instance) {
    Instance* inst = Find(instance);
    if (!inst || !inst->spawned) return;
    // Cleared before SetActive, so a nested Despawn of the same instance returns at the check
    // above.
    inst->spawned = false;
    instance->SetActive(false);
    if (!instance->IsDestroyed()) instance->transform.SetParent(&owner_.transform, false);
}

void Pool::Despawn(GameObject* instance, double delaySeconds) {
    Instance* inst = Find(instance);
    if (!inst || !inst->spawned) return;
    // An instance spawned with generation 1, despawned early and spawned again as 2 is left alone
    // by the old timer, because 1 no longer matches.
    std::uint64_t generation = inst->generation;
    owner_.engine().invoker().Invoke(owner_, "Despawn", delaySeconds, [this, instance, generation] {
        Instance* now = Find(instance);
        if (now && now->spawned && now->generation == generation) Despawn(instance);
    });
}

void Pool::DespawnAll() {
    // Indexed, with the size read again on each pass, since a Spawn during Despawn may grow the
    // vector and invalidate iterators.
    for (size_t i = 0; i < instances_.size(); ++i)
        if (instances_[i].spawned) Despawn(instances_[i].object);
}

bool Pool::IsSpawned(const GameObject* instance) const {
    const Instance* inst = Find(instance);
    return inst && inst->spawned;
}

size_t Pool::SpawnedCount() const {
    size_t n = 0;
    for (auto& inst : instances_) n += inst.spawned ? 1 : 0;
    return n;
}

std::vector<GameObject*> Pool::Spawned() const {
    std::vector<GameObject*> out;
    for (auto& inst : instances_)
        if (inst.spawned) out.push_back(inst.object);
    return out;
}

Pool::Instance* Pool::Find(const GameObject* instance) {
    for (auto& inst : instances_)
        if (inst.object == instance) return &inst;
    return nullptr;
}

const Pool::Instance* Pool::Find(const GameObject* instance) const {
    for (auto& inst : instances_)
        if (inst.object == instance) return &inst;
    return nullptr;
}

}  // namespace engine
