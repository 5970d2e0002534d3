#pragma once
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "backend/sdl/SdlMixer.h"
#include "engine/AudioDevice.h"

namespace backend {

// Real sound through SDL's audio device, mixed by SdlMixer. Each engine voice plays on a
// mixer channel of its own while it sounds; channels are handed out on demand and reused
// once silent. The device takes 16-bit mono at the clips' rate (SDL converts to what the
// hardware wants), so a clip plays from its own samples; a pitch is a resampling of the
// clip, made once per clip and pitch.
//
// The device is opened on a thread of its own: opening can block for a tenth of a second
// (longer when it fails), and no frame waits for it. Until a device is open the game runs
// silent: one-shot sounds asked for meanwhile are dropped, looping ones (the music) start
// when the device comes. With no device at all: one warning in the log, every call a
// no-op, IsPlaying false; another try after kRetrySeconds, then twice as long each time
// up to kMaxRetrySeconds, picks up a device plugged in later.
class SdlAudio : public engine::AudioDevice {
public:
    static constexpr int kSampleRateHz = 44100;
    static constexpr int kRetrySeconds = 5;
    static constexpr int kMaxRetrySeconds = 60;

    // Starts opening the audio subsystem and the device.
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

    // Takes up a device once the opener has one, and logs what it met. The window calls
    // it every frame; it costs a lock when nothing changed.
    void Poll();
    // Waits until the first attempt to open a device has ended (at most `seconds`), then
    // polls. For tests and tools: the game itself never waits.
    void WaitForDevice(double seconds);
    // The process is about to end: the sound stops at once (no callback runs after this
    // returns) and the device and its thread are left for the exit to take down.
    // NOTE: closing the device waits for SDL's audio thread to drain it (two buffers and
    // the one being played, some 70 ms), which is most of a window's time to go away.
    // Only for a process that ends right after: SDL_Quit would close the device all the
    // same, so the host quits the other subsystems alone.
    void LeaveForExit();

private:
    void PlayReadyLoops();
    bool leftForExit_ = false;

    struct Converted {
        engine::AudioClipRef clip;    // held so the key's address is not reused
        std::vector<std::int16_t> pcm;  // interleaved, device rate and channels; empty when
                                        // the clip's own samples play
        const std::int16_t* samples = nullptr;  // pcm's or the clip's
        size_t count = 0;
    };
    // Clip identity and pitch in thousandths: nearby pitches share one conversion.
    using Key = std::pair<const engine::AudioClip*, int>;

    void ApplyMasterVolume();
    const Converted* ConversionFor(const engine::AudioClipRef& clip, float pitch);
    void EvictSilentConversions();
    int ChannelFor(int voice);
    int FreeChannel();
    int ChannelOf(int voice) const;

    struct WantedLoop {
        engine::AudioClipRef clip;
        float volume = 1, pitch = 1;
    };

    // The opener thread: tries, and tries again later, until a device opens or the
    // audio object goes.
    void OpenLoop();
    // Opens the subsystem and the device; false with the reason. Runs on the opener.
    bool TryOpen(std::string& error);
    void CloseDevice();
    // SDL's audio thread asks for the next samples.
    static void FillDevice(void* self, std::uint8_t* stream, int bytes);

    std::thread opener_;
    std::mutex openMutex_;
    std::condition_variable openChanged_;
    bool deviceReady_ = false;  // the opener has a device, not yet taken up
    bool attempted_ = false;    // the first attempt has ended
    bool stopOpening_ = false;
    std::string openFailure_;   // the first failure, logged once by Poll
    bool failureLogged_ = false;
    std::map<int, WantedLoop> wantedLoops_;  // looping voices started before a device was open

    bool open_ = false;
    bool muted_ = false;
    bool ducked_ = false;
    int deviceRateHz_ = kSampleRateHz;
    int deviceChannels_ = 1;
    std::map<Key, std::unique_ptr<Converted>> converted_;
    std::uint32_t device_ = 0;  // SDL's id of the open device, 0 for none
    SdlMixer mixer_;            // touched with the device locked (its callback mixes)
    std::vector<int> channelVoice_;  // per mixer channel: the voice on it, 0 for none
    std::map<int, int> voiceChannel_;
};

}  // namespace backend
