#pragma once
#include <cstdint>
#include <vector>

#include "game/audio/Synth.h"
#include "game/audio/SynthFilter.h"
#include "game/audio/SynthOscillator.h"

// One resonance of a struck body: frequency as a multiple of the base, level, and the
// time (seconds) it takes to fall to 1/e.
struct SynthPartial {
    double ratio;
    float amplitude;
    double decaySeconds;
};

// Renders single notes and hits into fresh buffers that start at their own onset; sound
// recipes and the music place them with Synth::MixInto.
class SynthInstrument {
public:
    using Buffer = Synth::Buffer;

    // A struck resonant body as a sum of decaying sines: inharmonic ratios with short
    // decays read as wood, long ones as metal or bells.
    static Buffer Struck(int sampleRate, double baseHz, const std::vector<SynthPartial>& partials, double seconds,
                         double attackSeconds = 0.0005);

    struct NoiseSpec {
        std::uint64_t seed = 1;
        double seconds = 0.1;
        double attackSeconds = 0.001;
        double decaySeconds = 0.03;
        SynthFilter::Mode mode = SynthFilter::Mode::BandPass;
        double startHz = 1000.0;
        double endHz = 1000.0;  // the cutoff glides exponentially over the whole burst
        double q = 1.0;
    };
    // Filtered noise under a struck envelope: clicks, crunches, whooshes, shakers.
    static Buffer Noise(int sampleRate, const NoiseSpec& shape);

    struct ToneSpec {
        SynthOscillator::Wave wave = SynthOscillator::Wave::Sine;
        double startHz = 440.0;
        double endHz = 0.0;          // 0: no glide
        double glideSeconds = 0.0;   // 0: glide over the whole note
        double seconds = 0.2;        // held length (or whole length of a struck tone)
        double attackSeconds = 0.005;
        double decaySeconds = 0.0;   // > 0: struck tone that falls from its attack
        double releaseSeconds = 0.05;
        double vibratoHz = 0.0;
        double vibratoCents = 0.0;
        double lowPassHz = 0.0;      // 0: unfiltered
        double detuneCents = 0.0;    // > 0: a second, slightly detuned oscillator for width
    };
    // An oscillator note with optional glide, vibrato, detune and low-pass.
    static Buffer Tone(int sampleRate, const ToneSpec& shape);

    // A held chord of detuned saws through one shared low-pass: the warm bed under the
    // music. One filter and one envelope for the whole chord keeps it cheap.
    static Buffer Pad(int sampleRate, const std::vector<double>& hz, double seconds, double attackSeconds,
                      double releaseSeconds, double lowPassHz, double detuneCents);

    // A drum body: a sine whose pitch drops from startHz to endHz over dropSeconds, with a
    // noise click on top for the stick.
    static Buffer Drum(int sampleRate, double startHz, double endHz, double dropSeconds, double decaySeconds,
                       float clickLevel, std::uint64_t seed);

    // A two-operator FM voice: a bright strike that mellows (index falls over
    // indexDecaySeconds) while the note decays; electric piano at ratio 1, bells at
    // non-integer ratios.
    static Buffer FmBell(int sampleRate, double hz, double modRatio, double modIndex, double indexDecaySeconds,
                         double decaySeconds, double seconds);
};
