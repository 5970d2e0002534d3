#pragma once

// A state-variable filter (trapezoidal form): stays stable while its cutoff is swept every
// sample, which the whooshes and splats rely on. Band-pass has unity gain at its centre.
class SynthFilter {
public:
    enum class Mode { LowPass, BandPass, HighPass };

    SynthFilter(Mode mode, int sampleRate, double cutoffHz, double q = 0.7071);

    // Cutoffs are kept below the Nyquist limit, so any sample rate is safe.
    void SetCutoff(double cutoffHz, double q);
    // Inline: runs once per sample per voice. The state update is the trapezoidal one
    // written out as a plain linear map of (ic1, ic2, x), so each sample waits on a
    // multiply and two adds rather than a chain of five.
    float Process(float x) {
        const double in = double(x);
        const double v1 = a1 * ic1 + a2 * (in - ic2);
        const double v2 = ic2 + a2 * ic1 + a3 * (in - ic2);
        const double next1 = (b11 * ic1 + b12 * ic2) + c1 * in;
        const double next2 = (b21 * ic1 + b22 * ic2) + c2 * in;
        ic1 = next1;
        ic2 = next2;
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
    // The state update ic' = B ic + c x.
    double b11 = 0.0, b12 = 0.0, b21 = 0.0, b22 = 0.0, c1 = 0.0, c2 = 0.0;
    double ic1 = 0.0, ic2 = 0.0;
};
