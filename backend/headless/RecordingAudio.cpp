#include "backend/headless/RecordingAudio.h"

#include <algorithm>

namespace backend {

void RecordingAudio::Play(int voice, const engine::AudioClipRef& clip, float, float, bool) {
    std::string name = clip ? clip->name : "";
    voices_[voice] = {name, true};
    Note(Action::Start, name);
}

void RecordingAudio::Stop(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // Stopping a voice that is silent changes nothing a listener could hear, but the
    // request is still worth seeing in a test.
    it->second.playing = false;
    Note(Action::Stop, it->second.clip);
}

void RecordingAudio::Pause(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.playing = false;
    Note(Action::Pause, it->second.clip);
}

void RecordingAudio::Note(Action action, const std::string& clip) {
    if (ring_.size() < kKeptEvents) {
        ring_.push_back({tick_, action, clip});
        return;
    }
    Event& slot = ring_[oldest_];  // its string's room is used again
    slot.tick = tick_;
    slot.action = action;
    slot.clip = clip;
    oldest_ = (oldest_ + 1) % ring_.size();
}

bool RecordingAudio::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.playing;
}

std::vector<std::string> RecordingAudio::Started() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < EventCount(); ++i)
        if (const Event& e = EventAt(i); e.action == Action::Start) out.push_back(e.clip);
    return out;
}

std::vector<std::string> RecordingAudio::StartedOn(std::uint64_t tick) const {
    // Events are in tick order, so one tick's are found without walking the history: a
    // traced run asks for every tick, and its history only grows.
    std::size_t low = 0, high = EventCount();
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        if (EventAt(mid).tick < tick) low = mid + 1;
        else high = mid;
    }
    std::vector<std::string> out;
    for (std::size_t i = low; i < EventCount() && EventAt(i).tick == tick; ++i)
        if (EventAt(i).action == Action::Start) out.push_back(EventAt(i).clip);
    return out;
}

std::vector<std::string> RecordingAudio::Stopped() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < EventCount(); ++i)
        if (const Event& e = EventAt(i); e.action == Action::Stop) out.push_back(e.clip);
    return out;
}

}  // namespace backend
