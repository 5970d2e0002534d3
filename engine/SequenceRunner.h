#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Sequence.h"

namespace engine {

class GameObject;

// Runs the timed sequences of a scene (tick phase 5).
class SequenceRunner {
public:
    // Starts seq owned by owner and runs it up to its first wait. Starting on an inactive
    // owner does nothing (it would be stopped at once) and logs a warning.
    void Start(GameObject& owner, Sequence seq);
    // Stops every sequence owned by the object (deactivated or destroyed).
    void StopOwnedBy(std::uint64_t ownerId);
    // Resumes the sequences whose waits are over.
    void Advance(std::uint64_t tick, double deltaSeconds);
    size_t Running() const;
    void Clear();

    // The current tick, stamped on waits as they begin; the engine sets it each tick.
    std::uint64_t tick() const { return tick_; }
    void SetTick(std::uint64_t tick) { tick_ = tick; }

private:
    void Resume(SequenceEntry& entry);
    std::vector<std::unique_ptr<SequenceEntry>> entries_;
    std::uint64_t tick_ = 0;
    bool advancing_ = false;
};

}  // namespace engine
