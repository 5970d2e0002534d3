#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/audio/SynthLoudnessMeter.h"

// Sets a clip's level from its loudness and peak, which are only known once all of it is
// made. The samples are kept in 16 bits on the way (in the clip's own storage), at a
// provisional scale that follows the peak, so a long piece never exists whole in floats.
// Each rescale and the final levelling round once more: an error of about one step of 16 bits.
class SynthLeveller {
public:
    // Gain that brings a sound of this loudness and peak to targetLoudness, but never its
    // peak over peakCeiling; 1 for silence.
    static float Gain(float loudness, float peak, float targetLoudness, float peakCeiling);

    SynthLeveller(int sampleRate, std::vector<std::int16_t>& out);

    // The next samples of the clip, in -1..1 or beyond (not yet levelled).
    void Add(const float* samples, std::size_t count);
    // Levels everything added.
    void Finish(float targetLoudness, float peakCeiling);

private:
    void Rescale(double factor);

    SynthLoudnessMeter meter;
    std::vector<std::int16_t>& out;
    float peak = 0.0f;
    double scale = 0.0;  // stored sample = value * scale, in steps of 16 bits; 0 until a sound
};
