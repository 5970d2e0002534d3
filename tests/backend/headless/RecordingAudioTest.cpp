// The headless audio sink: it remembers what it was asked to play for tests to see, and a
// run of millions of ticks does not make it grow without end.
#include <gtest/gtest.h>

#include "backend/headless/RecordingAudio.h"

namespace {

TEST(RecordingAudioTest, ALongRunKeepsExactlyTheLatestEventsAndEveryEventOfTheTick) {
    backend::RecordingAudio audio;
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "knife_hit";
    const std::uint64_t ticks = 4 * backend::RecordingAudio::kKeptEvents;
    for (std::uint64_t tick = 1; tick <= ticks; ++tick) {
        audio.SetTick(tick);
        audio.Play(1, clip, 1.0f, 1.0f, false);
        audio.Stop(1);
    }
    // Exactly the latest events: two a tick, so the oldest kept is half as many ticks back.
    ASSERT_EQ(audio.EventCount(), backend::RecordingAudio::kKeptEvents);
    EXPECT_EQ(audio.EventAt(0).tick, ticks - backend::RecordingAudio::kKeptEvents / 2 + 1);
    EXPECT_EQ(audio.EventAt(0).action, backend::RecordingAudio::Action::Start);
    EXPECT_EQ(audio.StartedOn(ticks), std::vector<std::string>{"knife_hit"}) << "the last tick is whole";
    EXPECT_EQ(audio.StartedOn(ticks - 1), std::vector<std::string>{"knife_hit"});
    EXPECT_EQ(audio.EventAt(audio.EventCount() - 1).tick, ticks);
    EXPECT_EQ(audio.Started().size(), backend::RecordingAudio::kKeptEvents / 2);
}

}  // namespace
