#pragma once
#include <cstddef>

// A struck envelope produced sample by sample: linear rise over the attack, then an
// exponential fall reaching 1/e after decaySeconds. The recursive form costs a multiply
// per sample instead of an exp(), which matters for a minute of music at start-up.
class SynthEnvelope {
public:
    SynthEnvelope(int sampleRate, double attackSeconds, double decaySeconds);

    float Next() {
        if (n < attackSamples) {
            value = double(n++) / double(attackSamples);
            return float(value);
        }
        if (n == attackSamples) {
            ++n;
            value = 1.0;
        } else {
            value *= fall;
        }
        return float(value);
    }

private:
    std::size_t attackSamples;
    std::size_t n = 0;
    double value = 0.0;
    double fall;
};
