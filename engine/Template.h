#pragma once
#include <functional>
#include <string>

namespace engine {

class Engine;
class GameObject;

// A named recipe that builds an object hierarchy with its components and scene values.
// Pools keep their reusable instances per template name.
struct Template {
    std::string name;
    std::function<GameObject*(Engine&)> build;
};

}  // namespace engine
