#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Template.h"

namespace engine {

class GameObject;

// A named object pool. Instances are built from templates on first need and reused
// afterwards; they live under the pool's own object and are never destroyed by it.
// A reused instance keeps its components and whatever state they were left in, so
// every spawner resets the state it relies on.
class Pool {
public:
    Pool(GameObject& owner, std::string name);

    // Activates an inactive instance of the template (or builds one) at the world
    // position and z rotation, as a child of the pool's object.
    GameObject* Spawn(const Template& tmpl, Vec3 position = {}, float rotationDeg = 0);
    // Deactivates the instance and puts it back under the pool's object. Instances that
    // are not spawned from this pool are ignored.
    void Despawn(GameObject* instance);
    // Despawns after delaySeconds of game time, unless it was despawned (and perhaps
    // spawned again) meanwhile.
    void Despawn(GameObject* instance, double delaySeconds);
    void DespawnAll();

    bool IsSpawned(const GameObject* instance) const;
    size_t SpawnedCount() const;
    size_t InstanceCount() const { return instances_.size(); }
    std::vector<GameObject*> Spawned() const;
    GameObject& owner() const { return owner_; }
    const std::string& name() const { return name_; }

private:
    struct Instance {
        GameObject* object;
        std::string templateName;
        bool spawned;
        std::uint64_t generation;  // bumped on every spawn
    };
    Instance* Find(const GameObject* instance);
    const Instance* Find(const GameObject* instance) const;

    GameObject& owner_;
    std::string name_;
    std::vector<Instance> instances_;
};

}  // namespace engine
