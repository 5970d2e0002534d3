#pragma once

// A state-variable filter (trapezoidal form): stays stable while its cutoff is swept every
// sample, which the whooshes and splats rely on. Band-pass has unity gain at its centre.
class SynthFilter {
public:
    enum class Mode { LowPass, BandPass, HighPass };

    SynthFilter(Mode mode, int sampleRate, double cutoffHz, double q = 0.7071);

    // Cutoffs are kept below the Nyquist limit, so any sample rate is safe.
    void SetCutoff(double cutoffHz, double q);
    // Inline: runs once per sample per voice.
    float Process(float x) {
        const double v3 = double(x) - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        switch (mode) {
        case Mode::LowPass: return float(v2);
        case Mode::BandPass: return float(k * v1);
        case Mode::HighPass: return float(double(x) - k * v1 - v2);
        }
        return float(v2);
    }

private:
    Mode mode;
    double sampleRate;
    double k = 1.0, a1 = 0.0, a2 = 0.0, a3 = 0.0;
    double ic1 = 0.0, ic2 = 0.0;
};
