// The mixer device: voices on channels, on SDL's dummy audio driver so no sound card
// is needed; and a machine with no audio at all.
#ifdef WHIRLWOOD_HAS_SDL
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "backend/sdl/SdlAudio.h"
#include "engine/Log.h"

namespace {

// Plays clips of one constant level through a real SdlAudio while SDL_AUDIODRIVER decides which
// device SDL finds. In each test the ScopedAudioDriver is declared before the SdlAudio, so the
// variable is in place when the device opens and is restored only after the audio object is gone.
// A test calls WaitForDevice before it reads available(), because opening goes on in the
// background. Clips checked for playing last seconds, so a voice that is no longer playing was
// stopped or paused and did not run out.
engine::AudioClipRef Tone(const std::string& name, float seconds, bool loop = false) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->loop = loop;
    clip->samples.assign(size_t(seconds * 44100), engine::AudioClip::Quantize(0.25f));
    return clip;
}

class ScopedAudioDriver {
public:
    explicit ScopedAudioDriver(const char* name) {
        // The old value is copied because the pointer from getenv may not survive the next change
        // to the environment. had_ keeps a variable that was unset apart from one set to an empty
        // string.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old, had_ = true;
        Set(name);
    }
    ~ScopedAudioDriver() { Set(had_ ? old_.c_str() : nullptr); }

private:
    // nullptr removes the variable.
    static void Set(const char* value) {
#ifdef _WIN32
        // On Windows an empty value removes the variable, which is what nullptr asks for.
        _putenv_s("SDL_AUDIODRIVER", value ? value : "");
#else
        if (value) setenv("SDL_AUDIODRIVER", value, 1);
        else unsetenv("SDL_AUDIODRIVER");
#endif
    }

    std::string old_;
    bool had_ = false;
};

TEST(SdlAudioTest, EachVoicePlaysStopsAndPausesOnItsOwn) {
    ScopedAudioDriver driver("dummy");
    backend::SdlAudio audio;
    audio.WaitForDevice(5.0);
    ASSERT_TRUE(audio.available());
    auto music = Tone("theme", 5.0f, true);
    auto hit = Tone("hit", 5.0f);

    audio.Play(1, music, 0.5f, 1.0f, true);
    audio.Play(2, hit, 1.0f, 1.3f, false);
    EXPECT_TRUE(audio.IsPlaying(1));
    EXPECT_TRUE(audio.IsPlaying(2));
    audio.Pause(1);
    EXPECT_FALSE(audio.IsPlaying(1));
    EXPECT_TRUE(audio.IsPlaying(2)) << "pausing one voice leaves the others";
    audio.Stop(2);
    EXPECT_FALSE(audio.IsPlaying(2));
    audio.Play(1, music, 0.5f, 1.0f, true);
    EXPECT_TRUE(audio.IsPlaying(1)) << "playing a paused voice starts it again";
    EXPECT_FALSE(audio.IsPlaying(99)) << "a voice never played";
    // No expectation follows: stopping or pausing an unknown voice passes by returning normally.
    audio.Stop(99);
    audio.Pause(99);
}

// The device opens on a thread of its own; the music asked for before it is ready still
// starts, whichever comes first.
TEST(SdlAudioTest, MusicStartedBeforeTheDeviceIsOpenPlaysOnceItIs) {
    ScopedAudioDriver driver("dummy");
    backend::SdlAudio audio;
    audio.Play(1, Tone("theme", 5.0f, true), 0.5f, 1.0f, true);
    // This clip loops, so only the Stop below can explain the voice being silent later.
    audio.Play(2, Tone("gone", 5.0f, true), 0.5f, 1.0f, true);
    audio.Stop(2);
    audio.WaitForDevice(5.0);
    ASSERT_TRUE(audio.available());
    EXPECT_TRUE(audio.IsPlaying(1));
    EXPECT_FALSE(audio.IsPlaying(2)) << "stopped before the device came: stays stopped";
}

TEST(SdlAudioTest, ChannelsGrowWhenManyVoicesSoundAtOnce) {
    ScopedAudioDriver driver("dummy");
    backend::SdlAudio audio;
    audio.WaitForDevice(5.0);
    ASSERT_TRUE(audio.available());
    auto hit = Tone("hit", 2.0f);
    // All forty voices share one two-second clip, which must still be sounding when the next loop
    // checks the first of them.
    for (int voice = 1; voice <= 40; ++voice) audio.Play(voice, hit, 1.0f, 1.0f + voice * 0.01f, false);
    for (int voice = 1; voice <= 40; ++voice) EXPECT_TRUE(audio.IsPlaying(voice)) << voice;
    audio.SetMuted(true);
    EXPECT_TRUE(audio.IsPlaying(5)) << "muting silences, it does not stop";
    audio.SetMuted(false);
}

TEST(SdlAudioTest, NoAudioDeviceMeansSilenceAndOneWarning) {
    ScopedAudioDriver driver("no-such-driver");
    // Lines logged by earlier tests would otherwise be counted below.
    engine::Log::ClearHistory();
    backend::SdlAudio audio;
    audio.WaitForDevice(5.0);
    EXPECT_FALSE(audio.available());
    audio.Play(1, Tone("hit", 0.1f), 1.0f, 1.0f, false);
    EXPECT_FALSE(audio.IsPlaying(1));
    audio.Stop(1);
    audio.SetMuted(true);
    int warnings = 0;
    for (const std::string& line : engine::Log::History())
        if (line.find("no audio device") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

// A machine with ALSA and no sound card: the library's own lines stay off the terminal
// (the log keeps them at debug level), however often the device is tried.
TEST(SdlAudioTest, AMissingCardLeavesTheTerminalQuiet) {
    ScopedAudioDriver driver("alsa");
    std::fflush(stderr);
    char path[] = "/tmp/whirlwood-stderr-XXXXXX";
    int capture = mkstemp(path);
    ASSERT_GE(capture, 0);
    // Library code writes to descriptor 2 directly or through stderr, so the descriptor itself is
    // redirected; this copy is the way back.
    int saved = dup(2);
    dup2(capture, 2);
    bool available = false;
    {
        // The inner scope destroys the audio object while descriptor 2 still points at the file,
        // so lines written on closing are captured too.
        backend::SdlAudio audio;
        audio.WaitForDevice(5.0);
        available = audio.available();
    }
    // Buffered text has to go out before the descriptor is switched back, or it would land on the
    // terminal and not in the file.
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    close(capture);
    std::ifstream in(path);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Removed before the skip, which returns from the test at once.
    std::remove(path);
    if (available) GTEST_SKIP() << "this machine has a sound card";
    EXPECT_EQ(all.find("ALSA lib"), std::string::npos) << all;
}

}  // namespace
#endif
