#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/AudioDevice.h"

namespace backend {

// An audio device that plays nothing and remembers what it was asked to do, in order.
// NOTE: only the latest kKeptEvents events are kept, in a ring that overwrites the oldest
// as new ones come, so that a bot or a replay of millions of ticks stays flat in memory and
// in time (dropping the older half at once shifted 16,000 events in one tick: the slowest
// tick of a long run); a test sees every event of a run far shorter than that.
class RecordingAudio : public engine::AudioDevice {
public:
    static constexpr std::size_t kKeptEvents = 1 << 15;

    // NOTE: the ring's room is taken at once (its pages are touched only as it fills): grown
    // by doubling, it would move every event kept so far in one tick.
    RecordingAudio() { ring_.reserve(kKeptEvents); }

    enum class Action { Start, Stop, Pause };
    struct Event {
        std::uint64_t tick;
        Action action;
        std::string clip;
    };

    // The tick the next events belong to. NOTE: ticks only go forward; StartedOn relies
    // on the events being in tick order.
    void SetTick(std::uint64_t tick) { tick_ = tick; }

    void Play(int voice, const engine::AudioClipRef& clip, float volume, float pitch, bool loop) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    bool IsPlaying(int voice) const override;

    // The events kept, oldest first.
    std::size_t EventCount() const { return ring_.size(); }
    const Event& EventAt(std::size_t i) const { return ring_[(oldest_ + i) % ring_.size()]; }
    // Names of the clips started, in order (optionally only those on one tick).
    std::vector<std::string> Started() const;
    std::vector<std::string> StartedOn(std::uint64_t tick) const;
    std::vector<std::string> Stopped() const;
    void Clear() {
        ring_.clear();
        oldest_ = 0;
    }

private:
    void Note(Action action, const std::string& clip);

    struct Voice {
        std::string clip;
        bool playing = false;
    };
    std::map<int, Voice> voices_;
    std::vector<Event> ring_;  // oldest at oldest_ once full
    std::size_t oldest_ = 0;
    std::uint64_t tick_ = 0;
};

}  // namespace backend
