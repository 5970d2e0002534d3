/*
 * Passes control between a sequence, a child it awaits and the runner. They share one entry, whose
 * leaf names the coroutine to resume next.
 */
#include "engine/Sequence.h"

#include "engine/SequenceRunner.h"

namespace engine {

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        // The parent becomes the leaf again before control transfers to it, so its next wait
        // resumes the right frame.
        if (p.entry) p.entry->leaf = p.continuation;
        return p.continuation;
    }
    if (p.entry) p.entry->finished = true;
    // With no parent left, control returns to Resume, which frees the frame.
    return std::noop_coroutine();
}

std::coroutine_handle<> Sequence::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.continuation = parent;
    child.entry = parent.promise().entry;
    if (child.entry) child.entry->leaf = handle_;
    return handle_;
}

void WaitSeconds::await_suspend(Sequence::Handle h) const noexcept {
    SequenceEntry* e = h.promise().entry;
    if (!e) return;
    e->leaf = h;
    e->wait = WaitKind::Seconds;
    e->remaining = seconds;
    // Advance skips waits stamped with the current tick, so the time of this tick is not counted.
    e->waitTick = e->runner->tick();
}

void NextFrame::await_suspend(Sequence::Handle h) const noexcept {
    SequenceEntry* e = h.promise().entry;
    if (!e) return;
    e->leaf = h;
    e->wait = WaitKind::Frame;
    e->waitTick = e->runner->tick();
}

}  // namespace engine
