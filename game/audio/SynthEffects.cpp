#include "game/audio/SynthEffects.h"

#include <array>
#include <vector>

#include "game/audio/SynthInstrument.h"
#include "game/audio/SynthNoise.h"
#include "game/audio/SynthReverb.h"

namespace {

using Buffer = Synth::Buffer;
using Mode = SynthFilter::Mode;
using Wave = SynthOscillator::Wave;

void Place(Buffer& out, const Buffer& note, int sampleRate, double atSeconds, float gain) {
    Synth::MixInto(out, note, Synth::SecondsToSamples(sampleRate, atSeconds), gain);
}

// Dry sound plus a room; the result is longer by tailSeconds so the room can ring out.
Buffer WithRoom(const Buffer& dry, int sampleRate, float roomSize, float wetGain, double tailSeconds) {
    SynthReverb room(sampleRate, roomSize, 0.4f);
    Buffer out = room.ProcessOneShot(dry, tailSeconds);
    for (float& s : out) s *= wetGain;
    Synth::MixInto(out, dry, 0, 1.0f);
    Synth::FadeOut(out, sampleRate, tailSeconds * 0.5);
    return out;
}

SynthInstrument::NoiseSpec NoiseBurst(std::uint64_t seed, double seconds, double attack, double decay, Mode mode,
                                      double startHz, double endHz, double q) {
    SynthInstrument::NoiseSpec shape;
    shape.seed = seed;
    shape.seconds = seconds;
    shape.attackSeconds = attack;
    shape.decaySeconds = decay;
    shape.mode = mode;
    shape.startHz = startHz;
    shape.endHz = endHz;
    shape.q = q;
    return shape;
}

SynthInstrument::ToneSpec HeldTone(Wave wave, double hz, double seconds, double attack, double release,
                                   double lowPassHz) {
    SynthInstrument::ToneSpec shape;
    shape.wave = wave;
    shape.startHz = hz;
    shape.seconds = seconds;
    shape.attackSeconds = attack;
    shape.releaseSeconds = release;
    shape.lowPassHz = lowPassHz;
    return shape;
}

SynthInstrument::ToneSpec StruckTone(Wave wave, double startHz, double endHz, double seconds, double decay) {
    SynthInstrument::ToneSpec shape;
    shape.wave = wave;
    shape.startHz = startHz;
    shape.endHz = endHz;
    shape.seconds = seconds;
    shape.attackSeconds = 0.002;
    shape.decaySeconds = decay;
    return shape;
}

double Note(int midi) { return Synth::MidiToHz(midi); }

// A small glassy bell (FM at the classic 1:1.4 bell ratio) used by the reward chimes.
Buffer Bell(int sampleRate, double hz, double decaySeconds) {
    return SynthInstrument::FmBell(sampleRate, hz, 1.4, 1.8, 0.15, decaySeconds, decaySeconds * 5.0);
}

// Brass-like note: detuned saws, low-passed, with a singer's touch of vibrato.
Buffer Brass(int sampleRate, double hz, double seconds, double lowPassHz) {
    SynthInstrument::ToneSpec shape = HeldTone(Wave::Saw, hz, seconds, 0.03, 0.12, lowPassHz);
    shape.detuneCents = 9.0;
    shape.vibratoHz = 5.5;
    shape.vibratoCents = 8.0;
    return SynthInstrument::Tone(sampleRate, shape);
}

}  // namespace

Buffer SynthEffects::TargetHit(int sr, int variant) {
    const bool second = variant == 2;
    Buffer out = Synth::Silence(sr, 0.3);
    // The knife's bite: a short mid-band knock.
    Place(out, SynthInstrument::Noise(sr, NoiseBurst(second ? 0x7A2 : 0x7A1, 0.05, 0.0005, 0.009, Mode::BandPass,
                                                     second ? 1700.0 : 1300.0, 700.0, 1.3)),
          sr, 0.0, 0.9f);
    // The target's body: a low thud with the hollow modes of a thick wooden disc.
    Place(out, SynthInstrument::Drum(sr, second ? 150.0 : 170.0, second ? 78.0 : 90.0, 0.012, 0.05, 0.0f, 1), sr, 0.0,
          0.9f);
    const std::vector<SynthPartial> wood = {
        {1.0, 1.0f, 0.045}, {2.57, 0.45f, 0.025}, {4.31, 0.22f, 0.012}, {6.9, 0.08f, 0.006}};
    Place(out, SynthInstrument::Struck(sr, second ? 285.0 : 335.0, wood, 0.3, 0.0008), sr, 0.0, 0.55f);
    return out;
}

Buffer SynthEffects::KnifeHit(int sr, int variant) {
    const bool second = variant == 2;
    Buffer out = Synth::Silence(sr, 0.75);
    // The strike: a hard click and a brief scrape of steel on steel.
    Place(out, SynthInstrument::Noise(sr, NoiseBurst(second ? 0x3C2 : 0x3C1, 0.03, 0.0003, 0.004, Mode::HighPass,
                                                     4000.0, 4000.0, 0.7)),
          sr, 0.0, 0.5f);
    Place(out, SynthInstrument::Noise(sr, NoiseBurst(second ? 0x3D2 : 0x3D1, 0.12, 0.001, 0.025, Mode::BandPass,
                                                     second ? 7000.0 : 6000.0, 4500.0, 1.5)),
          sr, 0.0, 0.5f);
    // The clang: dense inharmonic modes of a thin blade, with a second blade slightly off
    // pitch beating against it.
    const std::vector<SynthPartial> steel = {{1.0, 1.0f, 0.32},  {1.58, 0.5f, 0.2},   {2.76, 0.7f, 0.22},
                                             {3.52, 0.35f, 0.14}, {5.40, 0.45f, 0.12}, {6.3, 0.25f, 0.08},
                                             {8.93, 0.2f, 0.05}};
    const double base = second ? 960.0 : 780.0;
    Place(out, SynthInstrument::Struck(sr, base, steel, 0.75, 0.0003), sr, 0.0, 0.45f);
    Place(out, SynthInstrument::Struck(sr, base * 1.006, steel, 0.75, 0.0003), sr, 0.0, 0.3f);
    return out;
}

Buffer SynthEffects::AppleHit(int sr, int variant) {
    const bool second = variant == 2;
    Buffer out = Synth::Silence(sr, 0.35);
    SynthNoise grains(second ? 0xA992 : 0xA991);
    // Crunch: a burst of tiny crackles, densest at the bite.
    for (int i = 0; i < 9; ++i) {
        const double at = grains.Uniform(0.0f, 0.07f) * (i / 9.0 + 0.2);
        const double centre = grains.Uniform(second ? 2600.0f : 1900.0f, second ? 5200.0f : 4200.0f);
        Place(out, SynthInstrument::Noise(sr, NoiseBurst(0xA990 + i + (second ? 50 : 0), 0.02, 0.0003, 0.003,
                                                         Mode::BandPass, centre, centre, 2.2)),
              sr, at, grains.Uniform(0.4f, 0.9f) * float(1.0 - at * 6.0));
    }
    // Splat: wet pulp whose brightness falls away.
    Place(out, SynthInstrument::Noise(sr, NoiseBurst(second ? 0x5B2 : 0x5B1, 0.3, 0.002, 0.07, Mode::LowPass,
                                                     second ? 3000.0 : 2400.0, 260.0, 1.4)),
          sr, 0.005, 0.9f);
    // Squelch: a quick falling blip under the splat.
    Place(out, SynthInstrument::Tone(sr, StruckTone(Wave::Sine, second ? 520.0 : 640.0, second ? 150.0 : 180.0, 0.12,
                                                    0.035)),
          sr, 0.0, 0.45f);
    return out;
}

Buffer SynthEffects::LastHit(int sr) {
    Buffer dry = Synth::Silence(sr, 0.9);
    // A heavier version of the wooden hit...
    Place(dry, TargetHit(sr, 1), sr, 0.0, 0.8f);
    Place(dry, SynthInstrument::Drum(sr, 140.0, 52.0, 0.02, 0.12, 0.2f, 0x1A57), sr, 0.0, 0.9f);
    // ...crowned with a bright major chime that says "stage cleared".
    const std::array<int, 4> chord = {84, 88, 91, 96};
    for (std::size_t i = 0; i < chord.size(); ++i)
        Place(dry, Bell(sr, Note(chord[i]), 0.16), sr, 0.01 + 0.025 * double(i), 0.22f);
    return WithRoom(dry, sr, 0.6f, 0.5f, 0.5);
}

Buffer SynthEffects::LevelUp(int sr) {
    Buffer dry = Synth::Silence(sr, 1.3);
    // Rising triplet to a held chord: G4 C5 E5 | C5 E5 G5 C6.
    const std::array<int, 3> run = {67, 72, 76};
    for (std::size_t i = 0; i < run.size(); ++i)
        Place(dry, Brass(sr, Note(run[i]), 0.085, 2400.0), sr, 0.1 * double(i), 0.5f);
    for (int midi : {72, 76, 79, 84}) Place(dry, Brass(sr, Note(midi), 0.7, 3000.0), sr, 0.3, 0.32f);
    for (int i = 0; i < 5; ++i) Place(dry, Bell(sr, Note(84 + (i % 2) * 7 + (i / 2) * 12), 0.12), sr, 0.3 + 0.06 * i, 0.12f);
    return WithRoom(dry, sr, 0.7f, 0.45f, 0.6);
}

Buffer SynthEffects::ShopSelect(int sr) {
    Buffer out = Synth::Silence(sr, 0.32);
    Place(out, SynthInstrument::FmBell(sr, Note(88), 2.0, 1.2, 0.05, 0.07, 0.3), sr, 0.0, 0.6f);
    Place(out, SynthInstrument::FmBell(sr, Note(95), 2.0, 1.2, 0.05, 0.09, 0.27), sr, 0.05, 0.6f);
    return out;
}

Buffer SynthEffects::FightBoss(int sr) {
    Buffer dry = Synth::Silence(sr, 1.9);
    // Two war-drum pickups and a big hit...
    Place(dry, SynthInstrument::Drum(sr, 110.0, 62.0, 0.03, 0.22, 0.3f, 0xB051), sr, 0.0, 0.6f);
    Place(dry, SynthInstrument::Drum(sr, 110.0, 62.0, 0.03, 0.22, 0.3f, 0xB052), sr, 0.17, 0.7f);
    Place(dry, SynthInstrument::Drum(sr, 90.0, 40.0, 0.05, 0.5, 0.4f, 0xB053), sr, 0.34, 1.0f);
    Place(dry, SynthInstrument::Noise(sr, NoiseBurst(0xB054, 1.0, 0.01, 0.35, Mode::LowPass, 400.0, 120.0, 0.8)), sr,
          0.34, 0.7f);
    // ...under a low horn call on an open fifth that swells and falls a step.
    for (int midi : {50, 57}) {
        SynthInstrument::ToneSpec horn = HeldTone(Wave::Saw, Note(midi), 1.05, 0.18, 0.35, 1100.0);
        horn.endHz = Note(midi - 2);
        horn.glideSeconds = 1.2;
        horn.detuneCents = 12.0;
        horn.vibratoHz = 4.5;
        horn.vibratoCents = 10.0;
        Place(dry, SynthInstrument::Tone(sr, horn), sr, 0.34, 0.35f);
    }
    return WithRoom(dry, sr, 0.85f, 0.5f, 0.8);
}

Buffer SynthEffects::SpawnTarget(int sr) {
    Buffer out = Synth::Silence(sr, 0.45);
    // Whoosh in...
    Place(out, SynthInstrument::Noise(sr, NoiseBurst(0x5917, 0.3, 0.17, 0.05, Mode::BandPass, 350.0, 3200.0, 1.6)), sr,
          0.0, 0.9f);
    // ...and pop into place.
    Place(out, SynthInstrument::Tone(sr, StruckTone(Wave::Sine, 380.0, 950.0, 0.15, 0.045)), sr, 0.2, 0.7f);
    const std::vector<SynthPartial> tok = {{1.0, 1.0f, 0.03}, {2.6, 0.4f, 0.012}};
    Place(out, SynthInstrument::Struck(sr, 520.0, tok, 0.15), sr, 0.2, 0.4f);
    return out;
}

Buffer SynthEffects::Buy(int sr) {
    Buffer dry = Synth::Silence(sr, 0.8);
    // The register's drawer: two mechanical clacks.
    for (int i = 0; i < 2; ++i)
        Place(dry, SynthInstrument::Noise(sr, NoiseBurst(0xB0B + i, 0.02, 0.0003, 0.004, Mode::BandPass, 3200.0 - 600.0 * i,
                                                         3200.0 - 600.0 * i, 1.8)),
              sr, 0.035 * i, 0.6f);
    // Then the coin's bright two-note ring, B5 to E6.
    const std::vector<SynthPartial> coin = {{1.0, 1.0f, 0.35}, {2.0, 0.25f, 0.2}, {3.01, 0.18f, 0.12}, {4.23, 0.12f, 0.08}};
    Place(dry, SynthInstrument::Struck(sr, Note(83), coin, 0.12, 0.001), sr, 0.07, 0.45f);
    Place(dry, SynthInstrument::Struck(sr, Note(88), coin, 0.7, 0.001), sr, 0.15, 0.55f);
    return WithRoom(dry, sr, 0.45f, 0.35f, 0.3);
}

Buffer SynthEffects::Click(int sr) {
    Buffer out = Synth::Silence(sr, 0.05);
    const std::vector<SynthPartial> tick = {{1.0, 1.0f, 0.006}, {2.3, 0.4f, 0.003}};
    Place(out, SynthInstrument::Struck(sr, 1750.0, tick, 0.05, 0.0003), sr, 0.0, 0.8f);
    Place(out, SynthInstrument::Noise(sr, NoiseBurst(0xC11C, 0.01, 0.0002, 0.0015, Mode::HighPass, 3000.0, 3000.0, 0.7)),
          sr, 0.0, 0.4f);
    return out;
}

Buffer SynthEffects::RandomPower(int sr) {
    Buffer dry = Synth::Silence(sr, 1.0);
    // A spinning pentatonic run that climbs two octaves, like a wheel of chances.
    const std::array<int, 5> pentatonic = {0, 2, 4, 7, 9};
    SynthNoise spin(0x9A4D);
    for (int i = 0; i < 12; ++i) {
        const int midi = 72 + 12 * (i / 5) + pentatonic[i % 5];
        const double at = 0.045 * i + 0.004 * spin.White();
        Place(dry, SynthInstrument::FmBell(sr, Note(midi), 2.0, 1.5, 0.05, 0.09, 0.4), sr, at > 0 ? at : 0.0, 0.35f);
    }
    SynthInstrument::ToneSpec rise = HeldTone(Wave::Triangle, 220.0, 0.5, 0.05, 0.1, 2000.0);
    rise.endHz = 880.0;
    Place(dry, SynthInstrument::Tone(sr, rise), sr, 0.0, 0.2f);
    Place(dry, Bell(sr, Note(100), 0.25), sr, 0.55, 0.3f);
    return WithRoom(dry, sr, 0.6f, 0.45f, 0.5);
}

Buffer SynthEffects::ExpFill(int sr) {
    Buffer dry = Synth::Silence(sr, 1.1);
    // A smooth two-octave rise, with a soft octave above for sheen.
    for (int octave = 0; octave < 2; ++octave) {
        SynthInstrument::ToneSpec sweep = HeldTone(octave ? Wave::Sine : Wave::Triangle, 330.0 * (1 + octave), 0.85,
                                                   0.06, 0.2, 3500.0);
        sweep.endHz = 1320.0 * (1 + octave);
        sweep.vibratoHz = 7.0;
        sweep.vibratoCents = 12.0;
        Place(dry, SynthInstrument::Tone(sr, sweep), sr, 0.0, octave ? 0.2f : 0.5f);
    }
    return WithRoom(dry, sr, 0.5f, 0.35f, 0.4);
}

Buffer SynthEffects::DoubleExp(int sr) {
    Buffer dry = Synth::Silence(sr, 0.9);
    // "Ding - DING": the same chime twice, the second a fourth higher and fuller.
    for (int midi : {79, 84}) Place(dry, Bell(sr, Note(midi), 0.2), sr, 0.0, 0.35f);
    SynthInstrument::ToneSpec whip = HeldTone(Wave::Sine, 600.0, 0.12, 0.01, 0.03, 0.0);
    whip.endHz = 1600.0;
    Place(dry, SynthInstrument::Tone(sr, whip), sr, 0.08, 0.2f);
    for (int midi : {84, 88, 91}) Place(dry, Bell(sr, Note(midi), 0.28), sr, 0.2, 0.33f);
    return WithRoom(dry, sr, 0.6f, 0.4f, 0.5);
}

Buffer SynthEffects::SecondChance(int sr) {
    Buffer dry = Synth::Silence(sr, 1.2);
    // A breath drawn in (rising swell)...
    Place(dry, SynthInstrument::Noise(sr, NoiseBurst(0x2C4A, 0.4, 0.3, 0.06, Mode::BandPass, 300.0, 1800.0, 1.2)), sr,
          0.0, 0.5f);
    SynthInstrument::ToneSpec swell = HeldTone(Wave::Sine, 196.0, 0.3, 0.25, 0.15, 0.0);
    swell.endHz = 392.0;
    Place(dry, SynthInstrument::Tone(sr, swell), sr, 0.0, 0.35f);
    // ...then a hopeful C major arpeggio over a warm chord.
    const std::array<int, 4> up = {72, 76, 79, 84};
    for (std::size_t i = 0; i < up.size(); ++i)
        Place(dry, SynthInstrument::FmBell(sr, Note(up[i]), 1.0, 1.8, 0.2, 0.35, 0.9), sr, 0.3 + 0.09 * double(i), 0.3f);
    for (int midi : {60, 64, 67}) {
        SynthInstrument::ToneSpec pad = HeldTone(Wave::Saw, Note(midi), 0.45, 0.08, 0.35, 1400.0);
        pad.detuneCents = 8.0;
        Place(dry, SynthInstrument::Tone(sr, pad), sr, 0.3, 0.12f);
    }
    return WithRoom(dry, sr, 0.7f, 0.45f, 0.5);
}

Buffer SynthEffects::Extra(int sr) {
    Buffer out = Synth::Silence(sr, 0.6);
    // Three quick ascending steps, an old-school "one more go", softened by a low-pass.
    const std::array<int, 3> steps = {72, 79, 84};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const bool last = i + 1 == steps.size();
        SynthInstrument::ToneSpec tone = HeldTone(Wave::Square, Note(steps[i]), last ? 0.22 : 0.06, 0.004,
                                                  last ? 0.18 : 0.03, 2600.0);
        if (last) {
            tone.vibratoHz = 8.0;
            tone.vibratoCents = 15.0;
        }
        Place(out, SynthInstrument::Tone(sr, tone), sr, 0.08 * double(i), 0.5f);
    }
    return out;
}

Buffer SynthEffects::GameOver(int sr) {
    Buffer dry = Synth::Silence(sr, 2.0);
    // Four falling steps, the last sagging and wavering: the run is over.
    const std::array<int, 4> fall = {67, 66, 65, 64};
    for (std::size_t i = 0; i < fall.size(); ++i) {
        const bool last = i + 1 == fall.size();
        SynthInstrument::ToneSpec note =
            HeldTone(Wave::Saw, Note(fall[i]), last ? 0.8 : 0.24, 0.03, last ? 0.4 : 0.06, 1200.0);
        note.detuneCents = 10.0;
        if (last) {
            note.endHz = Note(fall[i] - 1);
            note.vibratoHz = 5.0;
            note.vibratoCents = 35.0;
        }
        Place(dry, SynthInstrument::Tone(sr, note), sr, 0.3 * double(i), 0.45f);
    }
    return WithRoom(dry, sr, 0.6f, 0.35f, 0.5);
}

Buffer SynthEffects::CoolDown(int sr) {
    // As long as the revive countdown (7 s): the clock ticks until the offer runs out.
    constexpr int kTicks = 7;
    Buffer out = Synth::Silence(sr, double(kTicks));
    // A clock's tick and tock, alternating, one per second.
    for (int i = 0; i < kTicks; ++i) {
        const double hz = i % 2 == 0 ? 1900.0 : 1500.0;
        const std::vector<SynthPartial> block = {{1.0, 1.0f, 0.018}, {1.63, 0.45f, 0.01}, {2.9, 0.2f, 0.005}};
        Place(out, SynthInstrument::Struck(sr, hz, block, 0.12, 0.0005), sr, double(i), 0.7f);
        Place(out, SynthInstrument::Noise(sr, NoiseBurst(0xC00 + i, 0.015, 0.0002, 0.002, Mode::HighPass, 2500.0,
                                                         2500.0, 0.7)),
              sr, double(i), 0.35f);
    }
    return out;
}

Buffer SynthEffects::Chest(int sr) {
    Buffer dry = Synth::Silence(sr, 1.2);
    // The chest lands with a wooden thump...
    Place(dry, SynthInstrument::Drum(sr, 120.0, 60.0, 0.02, 0.12, 0.25f, 0xC4E5), sr, 0.0, 0.8f);
    const std::vector<SynthPartial> lid = {{1.0, 1.0f, 0.06}, {2.4, 0.4f, 0.03}, {3.9, 0.2f, 0.015}};
    Place(dry, SynthInstrument::Struck(sr, 210.0, lid, 0.3), sr, 0.0, 0.4f);
    // ...and a hushed, curious chord swells: what is inside?
    for (int midi : {57, 64, 71, 76}) {
        SynthInstrument::ToneSpec pad = HeldTone(Wave::Triangle, Note(midi), 0.55, 0.35, 0.3, 2500.0);
        pad.vibratoHz = 4.0;
        pad.vibratoCents = 6.0;
        Place(dry, SynthInstrument::Tone(sr, pad), sr, 0.1, 0.16f);
    }
    Place(dry, Bell(sr, Note(88), 0.2), sr, 0.45, 0.15f);
    return WithRoom(dry, sr, 0.7f, 0.45f, 0.5);
}

Buffer SynthEffects::OpenChest(int sr) {
    Buffer dry = Synth::Silence(sr, 1.1);
    // The lid pops...
    Place(dry, SynthInstrument::Noise(sr, NoiseBurst(0x0C01, 0.12, 0.002, 0.03, Mode::BandPass, 900.0, 2600.0, 1.0)),
          sr, 0.0, 0.6f);
    Place(dry, SynthInstrument::Tone(sr, StruckTone(Wave::Sine, 300.0, 800.0, 0.12, 0.04)), sr, 0.0, 0.5f);
    // ...and treasure sparkles out: a shower of high pentatonic tinkles, thinning out.
    const std::array<int, 5> pentatonic = {0, 2, 4, 7, 9};
    SynthNoise sparkle(0x5BA4);
    for (int i = 0; i < 18; ++i) {
        const double at = 0.04 + 0.7 * double(i) / 18.0 + sparkle.Uniform(0.0f, 0.03f);
        const int midi = 84 + 12 * sparkle.Range(0, 1) + pentatonic[sparkle.Range(0, 4)];
        Place(dry, Bell(sr, Note(midi), 0.1), sr, at, 0.25f * float(1.0 - 0.6 * double(i) / 18.0));
    }
    for (int midi : {84, 88, 91}) Place(dry, SynthInstrument::FmBell(sr, Note(midi), 1.0, 1.5, 0.2, 0.3, 0.9), sr, 0.05, 0.2f);
    return WithRoom(dry, sr, 0.7f, 0.5f, 0.6);
}
