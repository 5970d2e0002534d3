#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// Delayed calls of an operation by name (tick phase 5). A call is cancelled by name or
// when its owner is destroyed; deactivating the owner does not cancel it.
class Invoker {
public:
    void Invoke(GameObject& owner, const std::string& name, double delaySeconds, std::function<void()> fn);
    void Cancel(GameObject& owner, const std::string& name);
    void CancelAllFor(std::uint64_t ownerId);
    bool IsInvoking(GameObject& owner, const std::string& name) const;
    void Advance(std::uint64_t tick, double deltaSeconds);
    void SetTick(std::uint64_t tick) { tick_ = tick; }
    size_t Pending() const { return calls_.size(); }

private:
    struct Call {
        std::uint64_t ownerId;
        std::string name;
        double remaining;
        std::uint64_t startTick;
        std::function<void()> fn;
        bool cancelled = false;
    };
    std::vector<Call> calls_;
    std::uint64_t tick_ = 0;
};

}  // namespace engine
