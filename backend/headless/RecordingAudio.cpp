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
    if (events_.size() >= kKeptEvents) events_.pop_front();
    events_.push_back({tick_, action, clip});
}

bool RecordingAudio::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.playing;
}

std::vector<std::string> RecordingAudio::Started() const {
    std::vector<std::string> out;
    for (auto& e : events_)
        if (e.action == Action::Start) out.push_back(e.clip);
    return out;
}

std::vector<std::string> RecordingAudio::StartedOn(std::uint64_t tick) const {
    // Events are in tick order, so one tick's are found without walking the history: a
    // traced run asks for every tick, and its history only grows.
    auto first = std::lower_bound(events_.begin(), events_.end(), tick,
                                  [](const Event& e, std::uint64_t t) { return e.tick < t; });
    std::vector<std::string> out;
    for (auto it = first; it != events_.end() && it->tick == tick; ++it)
        if (it->action == Action::Start) out.push_back(it->clip);
    return out;
}

std::vector<std::string> RecordingAudio::Stopped() const {
    std::vector<std::string> out;
    for (auto& e : events_)
        if (e.action == Action::Stop) out.push_back(e.clip);
    return out;
}

}  // namespace backend
