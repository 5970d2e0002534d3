#pragma once
#include <string>
#include <vector>

#include "engine/AudioClip.h"

// Builds every clip of the sound catalogue at start-up; the game ships no sound files.
// Output is deterministic (fixed seeds). Each clip is set to a loudness balanced against
// the others (hits loudest, interface ticks soft, music beneath) and peaks below full scale.
class SoundSynth {
public:
    static constexpr int kDefaultSampleRate = 44100;
    static constexpr int kMinSampleRate = 8000;
    static constexpr int kMaxSampleRate = 192000;

    // One clip per sound name, in catalogue order. A sample rate outside
    // kMinSampleRate..kMaxSampleRate is logged and replaced by the default; the clips
    // carry the rate they were made at.
    static std::vector<engine::AudioClipRef> SynthesizeAll(int sampleRate = kDefaultSampleRate);
    // A single clip; nullptr (and a warning) for a name that is not in the catalogue.
    static engine::AudioClipRef Synthesize(const std::string& name, int sampleRate = kDefaultSampleRate);
    // Makes the clip named clip.name in place (no copy of its samples on the way); false,
    // with a warning, for a name that is not in the catalogue.
    static bool Fill(engine::AudioClip& clip, int sampleRate = kDefaultSampleRate);
};
