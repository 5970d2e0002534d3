#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A mono sound held in memory, samples in -1..1. A looping clip is authored so that
// its last sample joins its first without a jump.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;
    bool loop = false;

    float Seconds() const { return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0.0f; }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
