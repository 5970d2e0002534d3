#pragma once
#include <cstddef>
#include <vector>

// How loud a sound is at its loudest moment: the RMS of its loudest 100 ms, weighted
// roughly like the ear (deep bass counts less, presence more). Fed a block at a time, so a
// long piece is measured as it is made, without keeping it whole.
class SynthLoudnessMeter {
public:
    explicit SynthLoudnessMeter(int sampleRate);

    void Add(const float* samples, std::size_t count);
    // The loudest window so far.
    float Loudness() const;

private:
    float bassPole;
    float presencePole;
    float bassIn = 0.0f, bass = 0.0f, presenceIn = 0.0f, presence = 0.0f;
    std::vector<float> window;  // the weighted squares of the last window, as a ring
    std::size_t ringAt = 0;  // where the next square goes
    std::size_t added = 0;
    double sum = 0.0;
    double loudest = 0.0;
};
