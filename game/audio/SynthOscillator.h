#pragma once
#include <algorithm>

#include "game/audio/Synth.h"

// A phase-accumulating oscillator whose frequency may change every sample (glides,
// vibrato). Saw and square are band-limited with polyBLEP so high notes do not alias into
// a harsh buzz. Next is inline because it runs once per sample per voice.
class SynthOscillator {
public:
    enum class Wave { Sine, Triangle, Saw, Square };

    SynthOscillator(Wave wave, int sampleRate, double startPhaseCycles = 0.0);

    float Next(double frequencyHz) {
        const double dt = std::clamp(frequencyHz * inverseRate, 0.0, 0.5);
        double out = 0.0;
        switch (wave) {
        case Wave::Sine: out = Synth::Sine(phase); break;
        case Wave::Triangle: out = 1.0 - 4.0 * (phase < 0.5 ? 0.5 - phase : phase - 0.5); break;
        case Wave::Saw: out = 2.0 * phase - 1.0 - PolyBlep(phase, dt); break;
        case Wave::Square: {
            double shifted = phase + 0.5;
            if (shifted >= 1.0) shifted -= 1.0;
            out = (phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, dt) - PolyBlep(shifted, dt);
            break;
        }
        }
        phase += dt;
        if (phase >= 1.0) phase -= 1.0;
        return float(out);
    }

private:
    // Polynomial correction around a waveform step at phase 0; dt is the phase step.
    static double PolyBlep(double t, double dt) {
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0;
        }
        if (t > 1.0 - dt) {
            t = (t - 1.0) / dt;
            return t * t + t + t + 1.0;
        }
        return 0.0;
    }

    Wave wave;
    double inverseRate;
    double phase;
};
