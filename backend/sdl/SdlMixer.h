#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace backend {

// Mixes the sounding channels into the device's 16-bit samples. Each channel plays a run
// of samples it borrows (already at the device's rate and channel count) at its own volume,
// once or looping, and can be paused where it is. The audio device's callback calls Mix;
// every other call is made with the device locked.
//
// NOTE: the game's clips are synthesised PCM, so this is all the mixing it needs. SDL_mixer
// did the same, but its Debian build links a MIDI synthesiser, tracker and codec libraries
// (seventeen of them): 3 ms of every start and 2.4 MiB resident for decoders never used.
class SdlMixer {
public:
    static constexpr int kMaxVolume = 128;

    size_t ChannelCount() const { return channels_.size(); }
    // Adds channels up to `count` (never removes one that may be sounding).
    void Grow(size_t count);

    // Starts `samples` on the channel from its beginning, replacing what played there.
    void Play(size_t channel, const std::int16_t* samples, size_t count, int volume, bool loop);
    void Halt(size_t channel);
    void Pause(size_t channel);
    // Playing counts a paused channel: it keeps its place until it is halted or replaced.
    bool Playing(size_t channel) const;
    bool Paused(size_t channel) const;
    // The samples a sounding channel borrows, or null.
    const std::int16_t* SamplesOn(size_t channel) const;
    void SetMasterVolume(int volume);

    // Fills `out` with the sum of every sounding channel, scaled by its volume and the
    // master volume and clipped to 16 bits; a one-shot channel that reaches its end stops.
    void Mix(std::int16_t* out, size_t count);

private:
    struct Channel {
        const std::int16_t* samples = nullptr;
        size_t count = 0;
        size_t position = 0;
        int volume = kMaxVolume;
        bool loop = false;
        bool playing = false;
        bool paused = false;
    };
    bool Valid(size_t channel) const { return channel < channels_.size(); }
    void AddChannel(Channel& c, std::int32_t* sum, size_t count) const;

    std::vector<Channel> channels_;
    std::vector<std::int32_t> sum_;  // grown once to the device's buffer, reused
    int master_ = kMaxVolume;
};

}  // namespace backend
