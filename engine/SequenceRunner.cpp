/*
 * Owns the started sequences and resumes each when its wait is over. Start and Advance both go
 * through Resume, which runs the leaf coroutine until it suspends again or ends. A sequence that
 * is stopped or finished frees its frames at once unless it is running, and its entry stays until
 * the sweep in Advance.
 */
#include "engine/SequenceRunner.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"

namespace engine {

void SequenceRunner::Start(GameObject& owner, Sequence seq) {
    if (!seq.Valid()) return;
    if (!owner.ActiveInHierarchy() || owner.IsDestroyed()) {
        Log::Warning("Sequence not started: its owner '" + owner.name + "' is inactive");
        return;
    }
    auto entry = std::make_unique<SequenceEntry>();
    entry->runner = this;
    entry->ownerId = owner.id();
    entry->leaf = seq.handle();
    // Must be set before the first resume: a wait that finds no entry records nothing.
    seq.handle().promise().entry = entry.get();
    entry->root = std::move(seq);
    SequenceEntry& e = *entry;
    entries_.push_back(std::move(entry));
    Resume(e);
}

void SequenceRunner::Resume(SequenceEntry& e) {
    e.running = true;
    e.wait = WaitKind::None;
    e.tween.reset();
    e.leaf.resume();
    e.running = false;
    // The frame can be destroyed only now that it is suspended; a cancel made while it ran left
    // that to this line.
    if (e.cancelled || e.finished) e.root = Sequence{};
}

void SequenceRunner::StopOwnedBy(std::uint64_t ownerId) {
    // Index loop: destroying a frame can run destructors that start or stop sequences.
    for (size_t i = 0; i < entries_.size(); ++i) {
        SequenceEntry& e = *entries_[i];
        if (e.ownerId != ownerId || e.cancelled || e.finished) continue;
        e.cancelled = true;
        // A sequence that stops its own owner ends at its next wait.
        if (!e.running) e.root = Sequence{};
    }
}

void SequenceRunner::Advance(std::uint64_t tick, double deltaSeconds) {
    tick_ = tick;
    advancing_ = true;
    // Sequences started during the walk are not visited until the next one. Entries are allocated
    // separately, so e stays valid when the vector grows.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        SequenceEntry& e = *entries_[i];
        if (e.cancelled || e.finished || e.running || e.waitTick >= tick) continue;
        bool due = false;
        switch (e.wait) {
            case WaitKind::Frame: due = true; break;
            case WaitKind::Seconds:
                e.remaining -= deltaSeconds;
                // WaitSeconds(0.5) begun on tick 10 with steps of 0.25 has 0.25 left on tick 11
                // and is due on tick 12. The small margin absorbs rounding from repeated
                // subtraction.
                due = e.remaining <= 1e-6;
                break;
            case WaitKind::Tween: due = !e.tween || e.tween->IsDone(); break;
            case WaitKind::None: due = true; break;
        }
        if (due) Resume(e);
    }
    advancing_ = false;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const std::unique_ptr<SequenceEntry>& e) {
                                      // A running entry is kept because Resume still uses it after
                                      // the coroutine returns.
                                      return (e->cancelled || e->finished) && !e->running;
                                  }),
                   entries_.end());
}

size_t SequenceRunner::Running() const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [](const std::unique_ptr<SequenceEntry>& e) { return !e->cancelled && !e->finished; });
}

void SequenceRunner::Clear() {
    for (auto& e : entries_) {
        e->cancelled = true;
        e->root = Sequence{};
    }
    entries_.clear();
}

}  // namespace engine
