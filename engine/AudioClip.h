#pragma once
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A mono sound held in memory as 16-bit samples, full scale kFullScale (what the device
// plays and a WAV file holds; half the memory of floats). A looping clip is authored so
// that its last sample joins its first without a jump.
//
// A clip may be handed out by name before its samples exist (they are synthesised on a
// worker during start-up): until Ready() only its name may be read; after it, all of it.
struct AudioClip {
    static constexpr float kFullScale = 32767.0f;

    std::string name;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;
    bool loop = false;
    std::atomic<bool> pending{false};  // set by whoever fills it late; cleared once filled

    bool Ready() const { return !pending.load(std::memory_order_acquire); }
    void MarkReady() { pending.store(false, std::memory_order_release); }

    float Seconds() const { return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0.0f; }

    // Sample i in -1..1.
    float Sample(size_t i) const { return float(samples[i]) / kFullScale; }
    std::vector<float> ToFloat() const {
        std::vector<float> out(samples.size());
        for (size_t i = 0; i < samples.size(); ++i) out[i] = Sample(i);
        return out;
    }
    // Samples in -1..1; anything past full scale is clipped, anything not a number is silence.
    void SetSamples(const std::vector<float>& in) {
        samples.resize(in.size());
        for (size_t i = 0; i < in.size(); ++i) samples[i] = Quantize(in[i]);
    }
    static std::int16_t Quantize(float v) {
        const float clamped = std::clamp(std::isfinite(v) ? v : 0.0f, -1.0f, 1.0f);
        return std::int16_t(std::lround(clamped * kFullScale));
    }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
