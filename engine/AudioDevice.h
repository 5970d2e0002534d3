#pragma once
#include "engine/AudioClip.h"

namespace engine {

// Where audio sources play. The window backend mixes real sound; the headless backend
// records what was started and stopped. Each source has its own voice: starting a voice
// that is playing restarts it.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void Play(int voice, const AudioClipRef& clip, float volume, float pitch, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
};

// A device that plays nothing (no sound card, or sound not wanted).
class SilentAudioDevice : public AudioDevice {
public:
    void Play(int, const AudioClipRef&, float, float, bool) override {}
    void Stop(int) override {}
    void Pause(int) override {}
    bool IsPlaying(int) const override { return false; }
};

}  // namespace engine
