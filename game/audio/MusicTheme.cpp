#include "game/audio/MusicTheme.h"

#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "game/audio/SynthInstrument.h"
#include "game/audio/SynthNoise.h"
#include "game/audio/SynthReverb.h"
#include "game/audio/SynthSequencer.h"

namespace {

constexpr int kSixteenthsPerBar = 16;
constexpr int kEighthsPerBar = 8;

struct Chord {
    int bassRoot;               // MIDI note, second octave
    std::array<int, 4> pad;     // close voicing around middle C
    std::array<int, 3> arp;     // the three tones the marimba breaks
};

constexpr Chord kC{36, {55, 60, 64, 67}, {64, 67, 72}};
constexpr Chord kAm{45, {57, 60, 64, 67}, {64, 69, 72}};
constexpr Chord kF{41, {57, 60, 65, 67}, {65, 69, 72}};
constexpr Chord kG{43, {55, 59, 62, 67}, {62, 67, 71}};
constexpr Chord kDm{38, {57, 60, 62, 65}, {62, 65, 69}};
constexpr Chord kEm{40, {55, 59, 64, 67}, {64, 67, 71}};

// Two eight-bar phrases; the last bar's G leads back into the first bar's C.
constexpr std::array<Chord, MusicTheme::kBars> kProgression = {
    kC, kAm, kF, kG, kC, kAm, kDm, kG, kF, kG, kEm, kAm, kDm, kEm, kF, kG,
};

struct Note {
    int bar;
    int eighth;   // start within the bar
    int eighths;  // length
    int midi;
};

constexpr Note kMelody[] = {
    {0, 0, 3, 76},  {0, 3, 1, 74},  {0, 4, 2, 72},  {0, 6, 2, 76},
    {1, 0, 4, 81},  {1, 4, 2, 79},  {1, 6, 2, 76},
    {2, 0, 3, 77},  {2, 3, 1, 76},  {2, 4, 2, 72},  {2, 6, 2, 69},
    {3, 0, 6, 74},
    {4, 0, 3, 76},  {4, 3, 1, 74},  {4, 4, 2, 72},  {4, 6, 2, 79},
    {5, 0, 2, 81},  {5, 2, 2, 84},  {5, 4, 2, 83},  {5, 6, 2, 81},
    {6, 0, 3, 77},  {6, 3, 1, 76},  {6, 4, 2, 74},  {6, 6, 2, 77},
    {7, 0, 2, 79},  {7, 2, 2, 77},  {7, 4, 4, 74},
    {8, 0, 3, 84},  {8, 3, 1, 81},  {8, 4, 2, 77},  {8, 6, 2, 81},
    {9, 0, 3, 83},  {9, 3, 1, 79},  {9, 4, 2, 74},  {9, 6, 2, 79},
    {10, 0, 3, 79}, {10, 3, 1, 76}, {10, 4, 2, 71}, {10, 6, 2, 76},
    {11, 0, 4, 81}, {11, 4, 2, 84}, {11, 6, 2, 83},
    {12, 0, 3, 81}, {12, 3, 1, 77}, {12, 4, 2, 74}, {12, 6, 2, 77},
    {13, 0, 3, 79}, {13, 3, 1, 76}, {13, 4, 2, 71}, {13, 6, 2, 79},
    {14, 0, 2, 81}, {14, 2, 2, 79}, {14, 4, 2, 77}, {14, 6, 2, 76},
    {15, 0, 6, 74}, {15, 6, 1, 72}, {15, 7, 1, 74},
};

// Broken-chord patterns (indices into the chord's arp tones, 3 = the lowest an octave up):
// the first phrase rocks like an Alberti bass, the second climbs and falls.
constexpr std::array<int, kEighthsPerBar> kArpPatternA = {0, 2, 1, 2, 0, 2, 1, 2};
constexpr std::array<int, kEighthsPerBar> kArpPatternB = {0, 1, 2, 3, 2, 1, 2, 1};

// Mix levels and reverb sends.
constexpr float kPadGain = 0.28f, kPadSend = 0.6f;
constexpr float kArpGain = 0.16f, kArpSend = 0.5f;
constexpr float kMelodyGain = 0.30f, kMelodySend = 0.6f;
constexpr float kBassGain = 0.23f;
constexpr float kKickGain = 0.32f;
constexpr float kRimGain = 0.16f, kRimSend = 0.4f;
constexpr float kShakerGain = 0.08f, kShakerSend = 0.2f;
constexpr float kReverbWetGain = 0.55f;
constexpr double kReverbWarmUpSeconds = 6.0;

// The score: every note is played from a cache, so the piece's hundreds of notes cost
// only its few dozen distinct ones (and a few made again). Pads are costly to make and
// drums tiny, so both are kept throughout; marimba bars are kept from bar to bar; melody
// and bass notes recur seldom and are made again when needed.
constexpr double kPadKeepSeconds = SynthSequencer::kAlways;
constexpr double kMarimbaKeepSeconds = 4.0;
constexpr double kToneKeepSeconds = 2.0;
constexpr double kDrumKeepSeconds = SynthSequencer::kAlways;

struct Score {
    int sampleRate;
    std::size_t sixteenth;
    SynthSequencer& sequencer;

    std::size_t At(int bar, int sixteenths) const {
        return (std::size_t(bar) * kSixteenthsPerBar + std::size_t(sixteenths)) * sixteenth;
    }
    double Seconds(int sixteenths) const { return double(sixteenths) * double(sixteenth) / sampleRate; }
    // The note for key, added on first use.
    int Note(std::map<long, int>& notes, long key, SynthSequencer::Render render, double seconds,
             double keepSeconds) {
        auto it = notes.find(key);
        if (it == notes.end())
            it = notes.emplace(key, sequencer.AddNote(std::move(render), seconds, keepSeconds)).first;
        return it->second;
    }
};

void AddPads(Score& score) {
    const double barSeconds = score.Seconds(kSixteenthsPerBar);
    constexpr double kAttack = 0.45, kRelease = 0.9;
    std::map<long, int> chords;
    for (int bar = 0; bar < MusicTheme::kBars; ++bar) {
        const Chord& chord = kProgression[bar];
        const int sr = score.sampleRate;
        const int pad = score.Note(
            chords, chord.bassRoot,
            [sr, barSeconds, chord] {
                std::vector<double> hz;
                for (int midi : chord.pad) hz.push_back(Synth::MidiToHz(midi));
                return SynthInstrument::Pad(sr, hz, barSeconds - 0.25, kAttack, kRelease, 900.0, 7.0);
            },
            barSeconds - 0.25 + kRelease, kPadKeepSeconds);
        score.sequencer.Play(pad, score.At(bar, 0), kPadGain, kPadSend);
    }
}

// Marimba bar: fundamental, the overtone tuned near two octaves up, and a brief high ping.
constexpr double kMarimbaSeconds = 1.2;
Synth::Buffer Marimba(int sampleRate, int midi) {
    // NOTE: never destroyed: a worker painting or synthesising at exit may still read it.
    static const auto& kBar = *new std::vector<SynthPartial>{{1.0, 1.0f, 0.32}, {3.93, 0.22f, 0.07}, {9.2, 0.06f, 0.02}};
    Synth::Buffer note = SynthInstrument::Struck(sampleRate, Synth::MidiToHz(midi), kBar, kMarimbaSeconds, 0.002);
    Synth::FadeOut(note, sampleRate, 0.1);  // a felt-covered damp rather than a cut
    return note;
}

void AddArpeggio(Score& score) {
    SynthNoise humanise(0x7A3E);
    std::map<long, int> notes;
    const int sr = score.sampleRate;
    for (int bar = 0; bar < MusicTheme::kBars; ++bar) {
        const auto& tones = kProgression[bar].arp;
        const auto& pattern = bar < MusicTheme::kBars / 2 ? kArpPatternA : kArpPatternB;
        for (int e = 0; e < kEighthsPerBar; ++e) {
            const int index = pattern[e];
            const int midi = index < 3 ? tones[index] : tones[0] + 12;
            const float accent = (e % 2 == 0 ? 1.0f : 0.75f) * humanise.Uniform(0.85f, 1.0f);
            const int note = score.Note(
                notes, midi, [sr, midi] { return Marimba(sr, midi); }, kMarimbaSeconds, kMarimbaKeepSeconds);
            score.sequencer.Play(note, score.At(bar, e * 2), kArpGain * accent, kArpSend);
        }
    }
}

void AddMelody(Score& score) {
    std::map<long, int> notes;
    const int sr = score.sampleRate;
    for (const Note& n : kMelody) {
        const double held = score.Seconds(n.eighths * 2);
        const int note = score.Note(
            notes, n.midi * 100L + n.eighths,
            [sr, held, midi = n.midi] {
                Synth::Buffer tone =
                    SynthInstrument::FmBell(sr, Synth::MidiToHz(midi), 1.0, 1.6, 0.35, 1.1, held + 0.35);
                Synth::FadeOut(tone, sr, 0.3);
                return tone;
            },
            held + 0.35, kToneKeepSeconds);
        // Phrasing: downbeats lean in, offbeat passing notes are lighter.
        const float accent = n.eighth == 0 ? 1.0f : n.eighth % 2 == 0 ? 0.88f : 0.78f;
        score.sequencer.Play(note, score.At(n.bar, n.eighth * 2), kMelodyGain * accent, kMelodySend);
    }
}

void AddBass(Score& score) {
    struct Step { int eighth, eighths, interval; };
    static constexpr Step kPattern[] = {{0, 3, 0}, {3, 1, 0}, {4, 2, 7}, {6, 2, 12}};
    std::map<long, int> notes;
    const int sr = score.sampleRate;
    for (int bar = 0; bar < MusicTheme::kBars; ++bar) {
        for (const Step& s : kPattern) {
            const int midi = kProgression[bar].bassRoot + s.interval;
            SynthInstrument::ToneSpec shape;
            shape.wave = SynthOscillator::Wave::Triangle;
            shape.startHz = Synth::MidiToHz(midi);
            shape.seconds = score.Seconds(s.eighths * 2) + 0.05;
            shape.attackSeconds = 0.006;
            shape.decaySeconds = 0.55;
            shape.lowPassHz = 500.0;
            const int note = score.Note(
                notes, midi * 100L + s.eighths,
                [sr, shape] {
                    Synth::Buffer tone = SynthInstrument::Tone(sr, shape);
                    Synth::FadeOut(tone, sr, 0.04);
                    return tone;
                },
                shape.seconds, kToneKeepSeconds);
            score.sequencer.Play(note, score.At(bar, s.eighth * 2), kBassGain, 0.0f);
        }
    }
}

void AddPercussion(Score& score) {
    const int sr = score.sampleRate;
    constexpr double kKickDecay = 0.11;
    SynthSequencer& seq = score.sequencer;
    // The drum rings for six decay times.
    const int kick = seq.AddNote(
        [sr] { return SynthInstrument::Drum(sr, 120.0, 48.0, 0.025, kKickDecay, 0.15f, 0x4B1C); }, kKickDecay * 6.0,
        kDrumKeepSeconds);
    constexpr double kRimSeconds = 0.12;
    const int rim = seq.AddNote(
        [sr] {
            static const auto& kBlock =
                *new std::vector<SynthPartial>{{1.0, 1.0f, 0.025}, {2.71, 0.5f, 0.012}, {4.9, 0.2f, 0.006}};
            return SynthInstrument::Struck(sr, 820.0, kBlock, kRimSeconds, 0.0008);
        },
        kRimSeconds, kDrumKeepSeconds);
    SynthInstrument::NoiseSpec shake;
    shake.seed = 0x5A4B;
    shake.seconds = 0.09;
    shake.attackSeconds = 0.008;
    shake.decaySeconds = 0.025;
    shake.mode = SynthFilter::Mode::HighPass;
    shake.startHz = shake.endHz = 6500.0;
    const int shaker =
        seq.AddNote([sr, shake] { return SynthInstrument::Noise(sr, shake); }, shake.seconds, kDrumKeepSeconds);

    for (int bar = 0; bar < MusicTheme::kBars; ++bar) {
        seq.Play(kick, score.At(bar, 0), kKickGain, 0.0f);
        seq.Play(kick, score.At(bar, 8), kKickGain * 0.8f, 0.0f);
        seq.Play(rim, score.At(bar, 4), kRimGain, kRimSend);
        seq.Play(rim, score.At(bar, 12), kRimGain, kRimSend);
        for (int s = 0; s < kSixteenthsPerBar; s += 2)
            seq.Play(shaker, score.At(bar, s), kShakerGain * (s % 4 == 2 ? 1.0f : 0.6f), kShakerSend);
    }
    // A soft pickup on the last beat, rolling back into the first bar.
    const int last = MusicTheme::kBars - 1;
    seq.Play(rim, score.At(last, 14), kRimGain * 0.6f, kRimSend);
    seq.Play(rim, score.At(last, 15), kRimGain * 0.8f, kRimSend);
}

}  // namespace

std::size_t MusicTheme::SamplesPerSixteenth(int sampleRate) {
    return std::size_t(std::llround(double(sampleRate) * 60.0 / kBeatsPerMinute / 4.0));
}

std::size_t MusicTheme::SamplesPerBar(int sampleRate) { return SamplesPerSixteenth(sampleRate) * kSixteenthsPerBar; }

std::size_t MusicTheme::LoopSamples(int sampleRate) { return SamplesPerBar(sampleRate) * kBars; }

void MusicTheme::Render(int sampleRate, const SynthSequencer::Sink& sink) {
    SynthSequencer sequencer(sampleRate);
    Score score{sampleRate, SamplesPerSixteenth(sampleRate), sequencer};
    AddPads(score);
    AddArpeggio(score);
    AddMelody(score);
    AddBass(score);
    AddPercussion(score);

    SynthReverb room(sampleRate, 0.82f, 0.35f);
    sequencer.RenderLoop(LoopSamples(sampleRate), room, kReverbWarmUpSeconds, kReverbWetGain, sink);
}
