#include "backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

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
    if (open_) {
        Mix_HaltChannel(-1);
        for (auto& [key, conv] : converted_) Mix_FreeChunk(conv->chunk);
        converted_.clear();
    }
    if (open_ || deviceReady_) CloseDevice();
}

void SdlAudio::OpenLoop() {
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
        openChanged_.wait_for(lock, std::chrono::seconds(kRetrySeconds), [this] { return stopOpening_; });
    }
}

bool SdlAudio::TryOpen(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // The format stays 16-bit (SDL converts if the card wants another); rate and channel
    // count follow the device, and clips are converted to match. Every clip is mono, so a
    // mono mix is asked for: SDL spreads it over the speakers, and a clip at the device's
    // rate is played from its own samples without a copy.
    if (Mix_OpenAudioDevice(kSampleRateHz, AUDIO_S16SYS, 1, kBufferFrames, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void SdlAudio::CloseDevice() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
    Uint16 format = 0;
    Mix_QuerySpec(&deviceRateHz_, &format, &deviceChannels_);
    if (deviceChannels_ < 1) deviceChannels_ = 1;
    if (deviceChannels_ > 2) {
        // Surround output: stereo chunks are spread by the mixer's own channel mapping.
        deviceChannels_ = 2;
    }
    channelVoice_.assign(Mix_AllocateChannels(kFirstChannelCount), 0);
    open_ = true;
    if (muted_) Mix_MasterVolume(0);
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

Mix_Chunk* SdlAudio::ChunkFor(const engine::AudioClipRef& clip, float pitch) {
    if (!(pitch > 0)) pitch = 1.0f;  // also NaN
    pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    Key key{clip.get(), int(std::lround(pitch * 1000.0f))};
    if (auto it = converted_.find(key); it != converted_.end()) return it->second->chunk;
    if (converted_.size() >= kMaxConversions) EvictSilentConversions();

    auto conv = std::make_unique<Converted>();
    conv->clip = clip;
    // NOTE: QuickLoad_RAW borrows the buffer (and only reads it); `pcm`, or the clip held
    // beside the chunk, lives exactly as long as the chunk.
    const bool asItIs = key.second == 1000 && clip->sampleRate == deviceRateHz_ && deviceChannels_ == 1;
    if (!asItIs) conv->pcm = Resample(*clip, deviceRateHz_, deviceChannels_, float(key.second) / 1000.0f);
    const std::vector<std::int16_t>& pcm = asItIs ? clip->samples : conv->pcm;
    if (pcm.empty()) return nullptr;
    conv->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(pcm.data())),
                                    Uint32(pcm.size() * sizeof(std::int16_t)));
    if (!conv->chunk) {
        engine::Log::Warning("audio: cannot prepare clip \"" + clip->name + "\": " + Mix_GetError());
        return nullptr;
    }
    Mix_Chunk* chunk = conv->chunk;
    converted_[key] = std::move(conv);
    return chunk;
}

void SdlAudio::EvictSilentConversions() {
    std::vector<Mix_Chunk*> inUse;
    for (int ch = 0; ch < int(channelVoice_.size()); ++ch)
        if (Mix_Playing(ch)) inUse.push_back(Mix_GetChunk(ch));
    for (auto it = converted_.begin(); it != converted_.end();) {
        if (std::find(inUse.begin(), inUse.end(), it->second->chunk) == inUse.end()) {
            Mix_FreeChunk(it->second->chunk);
            it = converted_.erase(it);
        } else {
            ++it;
        }
    }
}

int SdlAudio::ChannelOf(int voice) const {
    auto it = voiceChannel_.find(voice);
    return it == voiceChannel_.end() ? -1 : it->second;
}

int SdlAudio::FreeChannel() {
    // Mix_Playing counts paused channels as playing, so a paused voice keeps its channel.
    for (int ch = 0; ch < int(channelVoice_.size()); ++ch)
        if (!Mix_Playing(ch)) return ch;
    int count = int(channelVoice_.size());
    if (count >= kMaxChannelCount) return -1;
    int grown = Mix_AllocateChannels(std::min(count * 2, kMaxChannelCount));
    channelVoice_.resize(size_t(grown), 0);
    return grown > count ? count : -1;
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
    Mix_Chunk* chunk = ChunkFor(clip, pitch);
    if (!chunk) return;
    int ch = ChannelFor(voice);
    if (ch < 0) {
        engine::Log::Debug("audio: every channel is busy; \"" + clip->name + "\" not played");
        return;
    }
    // Starting a voice that is playing restarts it.
    Mix_HaltChannel(ch);
    Mix_Volume(ch, int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    Mix_PlayChannel(ch, chunk, loop ? -1 : 0);
}

void SdlAudio::Stop(int voice) {
    wantedLoops_.erase(voice);
    if (!open_) return;
    if (int ch = ChannelOf(voice); ch >= 0) Mix_HaltChannel(ch);
}

void SdlAudio::Pause(int voice) {
    wantedLoops_.erase(voice);
    if (!open_) return;
    if (int ch = ChannelOf(voice); ch >= 0 && Mix_Playing(ch)) Mix_Pause(ch);
}

bool SdlAudio::IsPlaying(int voice) const {
    if (!open_) return false;
    int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch) && !Mix_Paused(ch);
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
    int volume = muted_ ? 0 : ducked_ ? int(std::lround(kDuckedVolume * MIX_MAX_VOLUME)) : MIX_MAX_VOLUME;
    if (open_) Mix_MasterVolume(volume);
}

}  // namespace backend
