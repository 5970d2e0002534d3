#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/AudioDevice.h"

struct Mix_Chunk;

namespace backend {

// Real sound through SDL_mixer. Each engine voice plays on a mixer channel of its own
// while it sounds; channels are handed out on demand and reused once silent. Clips
// (mono float) are converted once to the device's sample rate and channel count, and
// again per pitch, since a pitch is a resampling of the clip.
//
// With no audio device the game runs silent: one warning in the log, then every call
// is a no-op and IsPlaying answers false.
class SdlAudio : public engine::AudioDevice {
public:
    static constexpr int kSampleRateHz = 44100;

    // Opens the audio subsystem and the mixer.
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void Play(int voice, const engine::AudioClipRef& clip, float volume, float pitch, bool loop) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    bool IsPlaying(int voice) const override;

    // The window's master mute: silences everything without the game knowing.
    void SetMuted(bool muted);
    bool muted() const { return muted_; }
    // Lowers everything to kDuckedVolume while an advert covers the game.
    void SetDucked(bool ducked);
    static constexpr float kDuckedVolume = 0.2f;
    bool available() const { return open_; }

private:
    struct Converted {
        engine::AudioClipRef clip;    // held so the key's address is not reused
        std::vector<std::int16_t> pcm;  // interleaved, device rate and channels
        Mix_Chunk* chunk = nullptr;
    };
    // Clip identity and pitch in thousandths: nearby pitches share one conversion.
    using Key = std::pair<const engine::AudioClip*, int>;

    void ApplyMasterVolume();
    Mix_Chunk* ChunkFor(const engine::AudioClipRef& clip, float pitch);
    void EvictSilentConversions();
    int ChannelFor(int voice);
    int FreeChannel();
    int ChannelOf(int voice) const;

    bool open_ = false;
    bool muted_ = false;
    bool ducked_ = false;
    int deviceRateHz_ = kSampleRateHz;
    int deviceChannels_ = 2;
    std::map<Key, std::unique_ptr<Converted>> converted_;
    std::vector<int> channelVoice_;  // per mixer channel: the voice on it, 0 for none
    std::map<int, int> voiceChannel_;
};

}  // namespace backend
