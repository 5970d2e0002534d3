/*
 * Sums borrowed sample runs into a 32-bit buffer, then scales and clips the total to 16 bits. Play
 * fills a channel's slot, and Mix moves its position forward through AddChannel until the run ends
 * or wraps. A slot reset to a default Channel is silent and holds no pointer. Samples must stay
 * alive while their channel plays or is paused.
 */
#include "backend/sdl/SdlMixer.h"

#include <algorithm>

namespace backend {

void SdlMixer::Grow(size_t count) {
    if (count > channels_.size()) channels_.resize(count);
}

void SdlMixer::Play(size_t channel, const std::int16_t* samples, size_t count, int volume, bool loop) {
    if (!Valid(channel)) return;
    Channel& c = channels_[channel];
    // Resets before the check below, so a call without samples silences the channel. Refusing a
    // zero count also matters to AddChannel, where an empty looping run would spin forever.
    c = Channel{};
    if (!samples || count == 0) return;
    c.samples = samples;
    c.count = count;
    c.volume = std::clamp(volume, 0, kMaxVolume);
    c.loop = loop;
    c.playing = true;
}

void SdlMixer::Halt(size_t channel) {
    if (Valid(channel)) channels_[channel] = Channel{};
}

void SdlMixer::Pause(size_t channel) {
    if (Valid(channel) && channels_[channel].playing) channels_[channel].paused = true;
}

bool SdlMixer::Playing(size_t channel) const { return Valid(channel) && channels_[channel].playing; }

bool SdlMixer::Paused(size_t channel) const { return Playing(channel) && channels_[channel].paused; }

const std::int16_t* SdlMixer::SamplesOn(size_t channel) const {
    return Playing(channel) ? channels_[channel].samples : nullptr;
}

void SdlMixer::SetMasterVolume(int volume) { master_ = std::clamp(volume, 0, kMaxVolume); }

void SdlMixer::AddChannel(Channel& c, std::int32_t* sum, size_t count) const {
    size_t i = 0;
    while (i < count) {
        // Takes what fits before the buffer or the clip ends: a looping clip of 300 in a buffer of
        // 1024 adds 300, 300, 300 and 124, and resumes at 124.
        const size_t run = std::min(count - i, c.count - c.position);
        const std::int16_t* in = c.samples + c.position;
        for (size_t k = 0; k < run; ++k) sum[i + k] += std::int32_t(in[k]) * c.volume;
        i += run;
        c.position += run;
        if (c.position < c.count) continue;
        if (!c.loop) {
            c = Channel{};
            return;
        }
        c.position = 0;
    }
}

void SdlMixer::Mix(std::int16_t* out, size_t count) {
    if (sum_.size() < count) sum_.resize(count);
    std::fill_n(sum_.begin(), count, 0);
    for (Channel& c : channels_)
        if (c.playing && !c.paused) AddChannel(c, sum_.data(), count);
    // Both volumes are out of kMaxVolume: one division brings the sum back to samples.
    constexpr std::int64_t kScale = std::int64_t(kMaxVolume) * kMaxVolume;
    for (size_t i = 0; i < count; ++i) {
        // A sample of 1000 with both volumes at 64 gives 1000 * 64 * 64 / 16384 = 250. Clipping
        // after the sum makes loud overlaps saturate instead of wrapping around.
        const std::int64_t v = std::int64_t(sum_[i]) * master_ / kScale;
        out[i] = std::int16_t(std::clamp<std::int64_t>(v, INT16_MIN, INT16_MAX));
    }
}

}  // namespace backend
