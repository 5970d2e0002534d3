#include "backend/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "backend/sdl/SdlAlsaQuiet.h"
#include "engine/Log.h"
#include "engine/Threads.h"

namespace backend {
namespace {

constexpr int kFirstChannelCount = 16;
constexpr int kMaxChannelCount = 256;
// Conversions beyond this many are dropped when silent; pitches that vary per play
// would otherwise grow the cache without end.
constexpr size_t kMaxConversions = 192;
constexpr int kBufferFrames = 1024;
// A pitch outside this range is a content slip; clamping keeps a pitch of 0.001 from
// turning one clip into gigabytes of samples.
constexpr float kMinPitch = 0.1f;
constexpr float kMaxPitch = 10.0f;

// The clip resampled to `rate` Hz at `pitch` (1 = as authored), linear interpolation,
// written to every one of `channels`.
std::vector<std::int16_t> Resample(const engine::AudioClip& clip, int rate, int channels, float pitch) {
    std::vector<std::int16_t> out;
    const std::vector<std::int16_t>& in = clip.samples;
    if (in.empty() || clip.sampleRate <= 0 || rate <= 0 || pitch <= 0 || channels <= 0) return out;
    double step = double(clip.sampleRate) * pitch / double(rate);  // input samples per output
    size_t frames = size_t(std::floor(double(in.size()) / step));
    if (frames == 0) frames = 1;
    // NOTE: a clip is converted on its first play, inside a tick; this loop is written for
    // speed (sized once, rounded without a library call), the samples are the same.
    out.resize(frames * size_t(channels));
    std::int16_t* o = out.data();
    for (size_t i = 0; i < frames; ++i) {
        double pos = double(i) * step;
        size_t a = size_t(pos);
        if (a >= in.size()) a = in.size() - 1;
        // A looping clip wraps to its start so the join stays seamless; a one-shot holds.
        size_t b = a + 1 < in.size() ? a + 1 : (clip.loop ? 0 : a);
        float t = float(pos - double(a));
        float v = float(in[a]) + float(in[b] - in[a]) * t;
        // Half away from zero, as lround, without the library call.
        auto s = static_cast<std::int16_t>(std::trunc(v + (v < 0 ? -0.5f : 0.5f)));
        for (int c = 0; c < channels; ++c) *o++ = s;
    }
    return out;
}

// Holds SDL's lock on the device: its callback mixes meanwhile on SDL's audio thread.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~DeviceLock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

}  // namespace

SdlAudio::SdlAudio() {
    if constexpr (engine::kHaveThreads) {
        opener_ = std::thread([this] {
            OpenLoop();
            // SDL keeps per-thread state (its error text) for threads it did not start; free
            // it before this one ends, or it leaks.
            SDL_TLSCleanup();
        });
    } else {
        std::string error;
        bool opened = TryOpen(error);
        std::lock_guard<std::mutex> lock(openMutex_);
        deviceReady_ = opened;
        attempted_ = true;
        openFailure_ = error;
    }
}

SdlAudio::~SdlAudio() {
    {
        std::lock_guard<std::mutex> lock(openMutex_);
        stopOpening_ = true;
    }
    openChanged_.notify_all();
    if (opener_.joinable()) opener_.join();
    // The device goes first: its callback reads the conversions.
    if ((open_ || deviceReady_) && !leftForExit_) CloseDevice();
}

void SdlAudio::LeaveForExit() {
    // The opener may still be trying: it stops first, so the device below is the last.
    {
        std::lock_guard<std::mutex> lock(openMutex_);
        stopOpening_ = true;
    }
    openChanged_.notify_all();
    if (opener_.joinable()) opener_.join();
    // NOTE: pausing takes the device's lock, which SDL holds around every callback.
    if (device_) SDL_PauseAudioDevice(device_, 1);
    leftForExit_ = true;
}

void SdlAudio::OpenLoop() {
    int retrySeconds = kRetrySeconds;
    std::unique_lock<std::mutex> lock(openMutex_);
    while (!stopOpening_) {
        lock.unlock();
        std::string error;
        bool opened = TryOpen(error);
        lock.lock();
        if (!attempted_ || opened) openFailure_ = error;
        attempted_ = true;
        deviceReady_ = opened;
        openChanged_.notify_all();
        if (opened) return;
        openChanged_.wait_for(lock, std::chrono::seconds(retrySeconds), [this] { return stopOpening_; });
        // A card plugged in soon is found soon; one that never comes costs a try a minute.
        retrySeconds = std::min(retrySeconds * 2, kMaxRetrySeconds);
    }
}

bool SdlAudio::TryOpen(std::string& error) {
    SdlAlsaQuiet::Install();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // Every clip is 16-bit mono at one rate, and that is what the device is asked for,
    // with no change allowed: SDL converts to whatever the card takes and spreads the mono
    // mix over the speakers, and every clip plays from its own samples without a copy.
    SDL_AudioSpec want{};
    want.freq = kSampleRateHz;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = kBufferFrames;
    want.callback = &SdlAudio::FillDevice;
    want.userdata = this;
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    device_ = device;
    deviceRateHz_ = have.freq;
    deviceChannels_ = have.channels;
    SDL_PauseAudioDevice(device, 0);  // silence until a voice plays
    return true;
}

void SdlAudio::CloseDevice() {
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::FillDevice(void* self, std::uint8_t* stream, int bytes) {
    // NOTE: SDL holds the device's lock around this call.
    auto* audio = static_cast<SdlAudio*>(self);
    audio->mixer_.Mix(reinterpret_cast<std::int16_t*>(stream), size_t(bytes) / sizeof(std::int16_t));
}

void SdlAudio::Poll() {
    if (open_) {
        PlayReadyLoops();
        return;
    }
    {
        std::lock_guard<std::mutex> lock(openMutex_);
        if (!deviceReady_) {
            if (attempted_ && !failureLogged_) {
                failureLogged_ = true;
                engine::Log::Warning("no audio device (" + openFailure_ + "); the game runs silent");
            }
            return;
        }
        deviceReady_ = false;
    }
    {
        DeviceLock lock(device_);
        mixer_.Grow(kFirstChannelCount);
    }
    channelVoice_.assign(kFirstChannelCount, 0);
    open_ = true;
    ApplyMasterVolume();
    engine::Log::Info("audio: " + std::to_string(deviceRateHz_) + " Hz, " + std::to_string(deviceChannels_) +
                      " channel(s)");
    PlayReadyLoops();
}

// Loops asked for before the device opened or their clip was made start once both are.
void SdlAudio::PlayReadyLoops() {
    if (wantedLoops_.empty()) return;
    std::map<int, WantedLoop> wanted;
    wanted.swap(wantedLoops_);
    for (auto& [voice, w] : wanted) Play(voice, w.clip, w.volume, w.pitch, true);
}

void SdlAudio::WaitForDevice(double seconds) {
    {
        std::unique_lock<std::mutex> lock(openMutex_);
        openChanged_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return attempted_; });
    }
    Poll();
}

const SdlAudio::Converted* SdlAudio::ConversionFor(const engine::AudioClipRef& clip, float pitch) {
    if (!(pitch > 0)) pitch = 1.0f;  // also NaN
    pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    Key key{clip.get(), int(std::lround(pitch * 1000.0f))};
    if (auto it = converted_.find(key); it != converted_.end()) return it->second.get();
    if (converted_.size() >= kMaxConversions) EvictSilentConversions();

    auto conv = std::make_unique<Converted>();
    conv->clip = clip;
    // NOTE: the mixer borrows the samples (and only reads them); `pcm`, or the clip held
    // beside it, lives as long as the conversion, which is not dropped while it sounds.
    const bool asItIs = key.second == 1000 && clip->sampleRate == deviceRateHz_ && deviceChannels_ == 1;
    if (!asItIs) conv->pcm = Resample(*clip, deviceRateHz_, deviceChannels_, float(key.second) / 1000.0f);
    const std::vector<std::int16_t>& pcm = asItIs ? clip->samples : conv->pcm;
    if (pcm.empty()) return nullptr;
    conv->samples = pcm.data();
    conv->count = pcm.size();
    const Converted* made = conv.get();
    converted_[key] = std::move(conv);
    return made;
}

void SdlAudio::EvictSilentConversions() {
    std::vector<const std::int16_t*> inUse;
    {
        DeviceLock lock(device_);
        for (size_t ch = 0; ch < mixer_.ChannelCount(); ++ch)
            if (const std::int16_t* samples = mixer_.SamplesOn(ch)) inUse.push_back(samples);
    }
    for (auto it = converted_.begin(); it != converted_.end();) {
        if (std::find(inUse.begin(), inUse.end(), it->second->samples) == inUse.end()) it = converted_.erase(it);
        else ++it;
    }
}

int SdlAudio::ChannelOf(int voice) const {
    auto it = voiceChannel_.find(voice);
    return it == voiceChannel_.end() ? -1 : it->second;
}

int SdlAudio::FreeChannel() {
    DeviceLock lock(device_);
    // Paused channels count as playing, so a paused voice keeps its channel.
    for (int ch = 0; ch < int(channelVoice_.size()); ++ch)
        if (!mixer_.Playing(size_t(ch))) return ch;
    int count = int(channelVoice_.size());
    if (count >= kMaxChannelCount) return -1;
    int grown = std::min(count * 2, kMaxChannelCount);
    mixer_.Grow(size_t(grown));
    channelVoice_.resize(size_t(grown), 0);
    return count;
}

int SdlAudio::ChannelFor(int voice) {
    if (int ch = ChannelOf(voice); ch >= 0) return ch;
    int ch = FreeChannel();
    if (ch < 0) return -1;
    if (int previous = channelVoice_[size_t(ch)]; previous != 0) voiceChannel_.erase(previous);
    channelVoice_[size_t(ch)] = voice;
    voiceChannel_[voice] = ch;
    return ch;
}

void SdlAudio::Play(int voice, const engine::AudioClipRef& clip, float volume, float pitch, bool loop) {
    if (!clip) return;
    if (!open_ || !clip->Ready()) {
        // Music should not be lost to a slow device or a clip still being made; a late
        // click would only confuse.
        if (loop) wantedLoops_[voice] = {clip, volume, pitch};
        return;
    }
    const Converted* conv = ConversionFor(clip, pitch);
    if (!conv) return;
    int ch = ChannelFor(voice);
    if (ch < 0) {
        engine::Log::Debug("audio: every channel is busy; \"" + clip->name + "\" not played");
        return;
    }
    // Starting a voice that is playing restarts it.
    const int level = int(std::lround(std::clamp(volume, 0.0f, 1.0f) * SdlMixer::kMaxVolume));
    DeviceLock lock(device_);
    mixer_.Play(size_t(ch), conv->samples, conv->count, level, loop);
}

void SdlAudio::Stop(int voice) {
    wantedLoops_.erase(voice);
    if (!open_) return;
    if (int ch = ChannelOf(voice); ch >= 0) {
        DeviceLock lock(device_);
        mixer_.Halt(size_t(ch));
    }
}

void SdlAudio::Pause(int voice) {
    wantedLoops_.erase(voice);
    if (!open_) return;
    if (int ch = ChannelOf(voice); ch >= 0) {
        DeviceLock lock(device_);
        mixer_.Pause(size_t(ch));
    }
}

bool SdlAudio::IsPlaying(int voice) const {
    if (!open_) return false;
    int ch = ChannelOf(voice);
    if (ch < 0) return false;
    DeviceLock lock(device_);
    return mixer_.Playing(size_t(ch)) && !mixer_.Paused(size_t(ch));
}

void SdlAudio::SetDucked(bool ducked) {
    if (ducked == ducked_) return;
    ducked_ = ducked;
    ApplyMasterVolume();
}

void SdlAudio::SetMuted(bool muted) {
    muted_ = muted;
    ApplyMasterVolume();
    engine::Log::Info(muted ? "audio muted" : "audio unmuted");
}

void SdlAudio::ApplyMasterVolume() {
    int volume = muted_ ? 0 : ducked_ ? int(std::lround(kDuckedVolume * SdlMixer::kMaxVolume)) : SdlMixer::kMaxVolume;
    if (!open_) return;
    DeviceLock lock(device_);
    mixer_.SetMasterVolume(volume);
}

}  // namespace backend
