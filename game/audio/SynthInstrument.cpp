/*
 * Renders single notes and hits into fresh mono buffers, which callers can mix into longer sounds.
 * Each renderer sizes its buffer from the requested times, sets up its oscillators, seeded noise
 * or resonators, fills the buffer sample by sample while shaping the level, and ends with a short
 * fade. Glides, filters and envelopes carry state from one sample to the next, so a loop must step
 * them once per sample, in order. That state lives in locals and starts anew with each call.
 */
#include "game/audio/SynthInstrument.h"

#include <algorithm>
#include <cmath>

#include "game/audio/SynthEnvelope.h"
#include "game/audio/SynthNoise.h"

namespace {

// A buffer may end before its sound has died away, so the renderers close with this fade to avoid
// a click.
constexpr double kEndFadeSeconds = 0.005;
constexpr double kCentsPerOctave = 1200.0;
constexpr double kLn2 = 0.6931471805599453;
// About -100 dB against full scale; Struck stops computing a partial once its envelope falls this
// low.
constexpr double kInaudible = 1e-5;

// 2^x for the few-cent swings of vibrato (|x| < 0.05), without a library call per sample.
double SmallExp2(double x) {
    // Series for e^y up to y^3. At x = 0.05, which is 60 cents, the first dropped term is about
    // 6e-8.
    const double y = x * kLn2;
    return 1.0 + y * (1.0 + y * (0.5 + y / 6.0));
}

// Exponential pitch glide as a per-sample multiplier: start * ratio^n reaches end after
// the glide's samples and then holds.
struct Glide {
    double hz;
    double step;
    std::size_t samples;

    Glide(int sampleRate, double startHz, double endHz, double seconds)
        : hz(startHz), step(1.0), samples(0) {
        // The ratio must be positive for pow, so an endHz of zero or less means a steady pitch.
        if (endHz > 0.0 && seconds > 0.0 && startHz > 0.0) {
            // At least one sample, or a tiny glide time would divide by zero below. A glide from
            // 220 to 880 Hz over 24000 samples passes 440 Hz at sample 12000.
            samples = std::max<std::size_t>(1, Synth::SecondsToSamples(sampleRate, seconds));
            step = std::pow(endHz / startHz, 1.0 / double(samples));
        }
    }
    double Next() {
        // Hand out the pitch before stepping it, so the first sample sounds at startHz.
        const double now = hz;
        if (samples > 0) {
            hz *= step;
            --samples;
        }
        return now;
    }
};

}  // namespace

SynthInstrument::Buffer SynthInstrument::Struck(int sampleRate, double baseHz, const std::vector<SynthPartial>& partials,
                                                double seconds, double attackSeconds) {
    Buffer out = Synth::Silence(sampleRate, seconds);
    const double nyquist = 0.5 * sampleRate;
    const std::size_t attack = std::max<std::size_t>(1, Synth::SecondsToSamples(sampleRate, attackSeconds));
    for (const SynthPartial& p : partials) {
        const double hz = baseHz * p.ratio;
        // A partial above Nyquist would fold back as a false lower pitch. At 44100 Hz the cut-off
        // point is 20947.5 Hz.
        if (hz >= nyquist * 0.95) continue;
        // A damped resonator: y[n] = 2 r cos(w) y[n-1] - r^2 y[n-2] rings as a sine that
        // decays by r per sample, at two multiplies a sample.
        const double w = Synth::kTwoPi * hz / sampleRate;
        const double r = std::exp(-1.0 / (std::max(p.decaySeconds, 1e-4) * sampleRate));
        const double c1 = 2.0 * r * std::cos(w), c2 = r * r;
        // These are samples 0 and 1 of amplitude * r^n * sin(w n). Sample 0 is zero, which is why
        // the loop starts at 1.
        double y2 = 0.0, y1 = p.amplitude * r * std::sin(w);
        // Tracks the decay alone, because the sine itself keeps crossing zero and would end the
        // loop early. From amplitude 1 the loop runs about 11.5 decay times: 0.52 s for a decay of
        // 0.045 s.
        double bound = p.amplitude;
        for (std::size_t i = 1; i < out.size() && bound > kInaudible; ++i) {
            const double rise = i < attack ? double(i) / double(attack) : 1.0;
            out[i] += float(y1 * rise);
            const double y = c1 * y1 - c2 * y2;
            y2 = y1;
            y1 = y;
            bound *= r;
        }
    }
    Synth::FadeOut(out, sampleRate, kEndFadeSeconds);
    return out;
}

SynthInstrument::Buffer SynthInstrument::Noise(int sampleRate, const NoiseSpec& shape) {
    Buffer out = Synth::Silence(sampleRate, shape.seconds);
    SynthNoise noise(shape.seed);
    SynthFilter filter(shape.mode, sampleRate, shape.startHz, shape.q);
    SynthEnvelope envelope(sampleRate, shape.attackSeconds, shape.decaySeconds);
    const bool sweeps = shape.endHz != shape.startHz;
    // The sweep is even in pitch, so both frequencies must be positive when they differ: 400 to
    // 120 Hz passes about 219 Hz halfway.
    const double logRatio = sweeps ? std::log(shape.endHz / shape.startHz) : 0.0;
    constexpr std::size_t kCutoffUpdateSamples = 16;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // SetCutoff needs a tan, so it runs only every 16 samples. It leaves the filter's stored
        // state alone, so the sound continues unbroken across each change.
        if (sweeps && i % kCutoffUpdateSamples == 0)
            filter.SetCutoff(shape.startHz * std::exp(logRatio * double(i) / double(out.size())), shape.q);
        out[i] = filter.Process(noise.White()) * envelope.Next();
    }
    Synth::FadeOut(out, sampleRate, kEndFadeSeconds);
    return out;
}

SynthInstrument::Buffer SynthInstrument::Tone(int sampleRate, const ToneSpec& shape) {
    // A positive decay selects the struck shape, where seconds is the whole length and the release
    // is ignored. Otherwise the release is added: a 0.085 s note with a 0.12 s release fills 0.205
    // s.
    const bool struck = shape.decaySeconds > 0.0;
    const double total = struck ? shape.seconds : shape.seconds + shape.releaseSeconds;
    Buffer out = Synth::Silence(sampleRate, total);
    SynthOscillator main(shape.wave, sampleRate);
    SynthOscillator wide(shape.wave, sampleRate, 0.37);
    const bool detuned = shape.detuneCents > 0.0;
    const double detune = std::pow(2.0, shape.detuneCents / kCentsPerOctave);
    // A glide time longer than the note keeps bending the pitch through the release.
    Glide glide(sampleRate, shape.startHz, shape.endHz, shape.glideSeconds > 0.0 ? shape.glideSeconds : shape.seconds);
    const bool filtered = shape.lowPassHz > 0.0;
    SynthFilter lowPass(SynthFilter::Mode::LowPass, sampleRate, filtered ? shape.lowPassHz : 1000.0);
    SynthEnvelope strike(sampleRate, shape.attackSeconds, struck ? shape.decaySeconds : 1.0);
    const double vibratoDepth = shape.vibratoCents / kCentsPerOctave;
    const double vibratoStep = shape.vibratoHz / sampleRate;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double hz = glide.Next();
        // Vibrato scales only this sample's copy of the pitch, so the glide still lands on endHz.
        if (vibratoDepth > 0.0) hz *= SmallExp2(vibratoDepth * Synth::Sine(vibratoStep * double(i)));
        float s = main.Next(hz);
        // The second voice sits above the first and follows the same glide and vibrato; 12 cents
        // is a factor of about 1.007. Halving the sum keeps the level that of one voice.
        if (detuned) s = 0.5f * (s + wide.Next(hz * detune));
        if (filtered) s = lowPass.Process(s);
        const float env = struck ? strike.Next()
                                 : Synth::Sustained(double(i) / sampleRate, shape.attackSeconds, shape.seconds,
                                                    shape.releaseSeconds);
        out[i] = s * env;
    }
    Synth::FadeOut(out, sampleRate, kEndFadeSeconds);
    return out;
}

SynthInstrument::Buffer SynthInstrument::Pad(int sampleRate, const std::vector<double>& hz, double seconds,
                                             double attackSeconds, double releaseSeconds, double lowPassHz,
                                             double detuneCents) {
    Buffer out = Synth::Silence(sampleRate, seconds + releaseSeconds);
    const double detune = std::pow(2.0, detuneCents / kCentsPerOctave);
    std::vector<SynthOscillator> voices;
    std::vector<double> voiceHz;
    for (std::size_t v = 0; v < hz.size(); ++v) {
        // Spread start phases so the chord does not begin with every saw edge at once.
        voices.emplace_back(SynthOscillator::Wave::Saw, sampleRate, 0.13 * double(v));
        voiceHz.push_back(hz[v]);
        voices.emplace_back(SynthOscillator::Wave::Saw, sampleRate, 0.13 * double(v) + 0.5);
        voiceHz.push_back(hz[v] * detune);
    }
    SynthFilter lowPass(SynthFilter::Mode::LowPass, sampleRate, lowPassHz);
    // Averages the voices, so three notes make six saws at 1/6 each. An empty chord gives silence
    // instead of a division by zero.
    const float level = voices.empty() ? 0.0f : 1.0f / float(voices.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        float sum = 0.0f;
        for (std::size_t v = 0; v < voices.size(); ++v) sum += voices[v].Next(voiceHz[v]);
        out[i] = lowPass.Process(sum * level) *
                 Synth::Sustained(double(i) / sampleRate, attackSeconds, seconds, releaseSeconds);
    }
    Synth::FadeOut(out, sampleRate, kEndFadeSeconds);
    return out;
}

SynthInstrument::Buffer SynthInstrument::Drum(int sampleRate, double startHz, double endHz, double dropSeconds,
                                              double decaySeconds, float clickLevel, std::uint64_t seed) {
    // After six decay times the body is down to e^-6, about 0.0025 of its peak.
    const double seconds = decaySeconds * 6.0;
    Buffer out = Synth::Silence(sampleRate, seconds);
    SynthNoise noise(seed);
    SynthFilter click(SynthFilter::Mode::BandPass, sampleRate, 3000.0, 0.8);
    SynthEnvelope body(sampleRate, 0.001, decaySeconds);
    SynthEnvelope stick(sampleRate, 0.0005, 0.006);
    const double dropFall = std::exp(-1.0 / (std::max(dropSeconds, 1e-4) * sampleRate));
    double drop = 1.0;
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The gap to endHz shrinks to 1/e in dropSeconds: 170 falling to 90 Hz is near 119 Hz by
        // then.
        const double hz = endHz + (startHz - endHz) * drop;
        out[i] = Synth::Sine(phase) * body.Next() + clickLevel * click.Process(noise.White()) * stick.Next();
        // Summing the phase step by step keeps the wave continuous while the pitch falls;
        // multiplying the current pitch by elapsed time would not.
        phase += hz / sampleRate;
        if (phase >= 1.0) phase -= 1.0;
        drop *= dropFall;
    }
    Synth::FadeOut(out, sampleRate, kEndFadeSeconds);
    return out;
}

SynthInstrument::Buffer SynthInstrument::FmBell(int sampleRate, double hz, double modRatio, double modIndex,
                                                double indexDecaySeconds, double decaySeconds, double seconds) {
    Buffer out = Synth::Silence(sampleRate, seconds);
    // Keep the strongest sidebands (up to index + 1 of them) below Nyquist: high bells
    // would otherwise fold back as a metallic hiss.
    const double modHz = hz * modRatio;
    const double indexLimit = modHz > 0.0 ? (0.45 * sampleRate - hz) / modHz - 1.0 : modIndex;
    // With hz 4000, ratio 2 and 44100 Hz the limit is about 0.98, so an index of 1.5 is cut to
    // that. A negative limit becomes 0, which leaves a plain sine and keeps the clamp bounds in
    // order.
    const double index = std::clamp(modIndex, 0.0, std::max(0.0, indexLimit));
    // The modulator, index * e^(-t/indexDecay) * sin(wm t), is a damped resonator, so it
    // costs two multiplies a sample instead of a sine lookup and an exp.
    const double w = Synth::kTwoPi * modHz / sampleRate;
    const double r = std::exp(-1.0 / (std::max(indexDecaySeconds, 1e-4) * sampleRate));
    const double c1 = 2.0 * r * std::cos(w), c2 = r * r;
    double modNow = 0.0, modNext = index * r * std::sin(w) / Synth::kTwoPi;  // in cycles of carrier phase
    SynthEnvelope envelope(sampleRate, 0.002, decaySeconds);
    const double carrierStep = hz / sampleRate;
    double carrier = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = Synth::Sine(carrier + modNow) * envelope.Next();
        carrier += carrierStep;
        if (carrier >= 1.0) carrier -= 1.0;
        // Needs both old values, so it must come before the shift below.
        const double modAfter = c1 * modNext - c2 * modNow;
        modNow = modNext;
        modNext = modAfter;
    }
    Synth::FadeOut(out, sampleRate, kEndFadeSeconds);
    return out;
}
