#include "game/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/Log.h"
#include "game/audio/MusicTheme.h"
#include "game/audio/SoundName.h"
#include "game/audio/SynthEffects.h"
#include "game/audio/SynthLeveller.h"

namespace {

struct Recipe {
    const std::string& name;
    std::function<Synth::Buffer(int)> render;  // the whole clip at once (short effects)
    float loudness;  // target Synth::Loudness: the balance of the whole catalogue lives here
    bool loop;
    // A long clip made a block at a time instead, and how many samples it has.
    std::function<void(int, const SynthSequencer::Sink&)> stream = nullptr;
    std::function<std::size_t(int)> length = nullptr;
};

// Headroom under full scale, so volume, pitch and resampling in playback never clip.
constexpr float kPeakCeiling = 0.92f;

// Impacts loudest (about -14 dB), rewards a little below, interface sounds soft, the
// countdown unobtrusive, and the music about 7 dB under the hits so it sits beneath play.
const std::vector<Recipe>& Recipes() {
    using E = SynthEffects;
    // NOTE: never destroyed: a worker painting or synthesising at exit may still read it.
    static const auto& recipes = *new std::vector<Recipe>{
        {SoundName::AppleHit1, [](int sr) { return E::AppleHit(sr, 1); }, 0.19f, false},
        {SoundName::AppleHit2, [](int sr) { return E::AppleHit(sr, 2); }, 0.19f, false},
        {SoundName::KnifeHit1, [](int sr) { return E::KnifeHit(sr, 1); }, 0.19f, false},
        {SoundName::KnifeHit2, [](int sr) { return E::KnifeHit(sr, 2); }, 0.19f, false},
        {SoundName::TargetHit1, [](int sr) { return E::TargetHit(sr, 1); }, 0.2f, false},
        {SoundName::TargetHit2, [](int sr) { return E::TargetHit(sr, 2); }, 0.2f, false},
        {SoundName::LastHit, E::LastHit, 0.23f, false},
        {SoundName::LevelUp, E::LevelUp, 0.18f, false},
        {SoundName::ShopSelect, E::ShopSelect, 0.12f, false},
        {SoundName::FightBoss, E::FightBoss, 0.17f, false},
        {SoundName::SpawnTarget, E::SpawnTarget, 0.14f, false},
        {SoundName::Buy, E::Buy, 0.17f, false},
        {SoundName::Click, E::Click, 0.08f, false},
        {SoundName::RandomPower, E::RandomPower, 0.16f, false},
        {SoundName::ExpFill, E::ExpFill, 0.14f, false},
        {SoundName::DoubleExp, E::DoubleExp, 0.16f, false},
        {SoundName::SecondChance, E::SecondChance, 0.16f, false},
        {SoundName::Extra, E::Extra, 0.15f, false},
        {SoundName::GameOver, E::GameOver, 0.17f, false},
        {SoundName::CoolDown, E::CoolDown, 0.11f, false},
        {SoundName::Chest, E::Chest, 0.15f, false},
        {SoundName::OpenChest, E::OpenChest, 0.17f, false},
        {SoundName::Theme, nullptr, 0.085f, true, MusicTheme::Render, MusicTheme::LoopSamples},
    };
    return recipes;
}

int CheckedSampleRate(int sampleRate) {
    if (sampleRate >= SoundSynth::kMinSampleRate && sampleRate <= SoundSynth::kMaxSampleRate) return sampleRate;
    engine::Log::Warning("Sound synthesis: sample rate " + std::to_string(sampleRate) + " Hz is outside " +
                         std::to_string(SoundSynth::kMinSampleRate) + ".." + std::to_string(SoundSynth::kMaxSampleRate) +
                         " Hz; using " + std::to_string(SoundSynth::kDefaultSampleRate) + " Hz");
    return SoundSynth::kDefaultSampleRate;
}

// The same as engine::AudioClip::Quantize, without its library call per sample.
std::int16_t ToSample(float v) {
    const float clamped = std::clamp(std::isfinite(v) ? v : 0.0f, -1.0f, 1.0f);
    return std::int16_t(Synth::Round(clamped * engine::AudioClip::kFullScale));
}

void Make(const Recipe& recipe, int sampleRate, engine::AudioClip& clip) {
    clip.sampleRate = sampleRate;
    clip.loop = recipe.loop;
    if (recipe.stream) {
        // Levelled in 16 bits as it is made: the whole piece never exists in floats.
        std::vector<std::int16_t>().swap(clip.samples);
        clip.samples.reserve(recipe.length(sampleRate));
        SynthLeveller leveller(sampleRate, clip.samples);
        recipe.stream(sampleRate, [&](const float* samples, std::size_t count) { leveller.Add(samples, count); });
        leveller.Finish(recipe.loudness, kPeakCeiling);
        return;
    }
    std::vector<float> samples = recipe.render(sampleRate);
    const float gain =
        SynthLeveller::Gain(Synth::Loudness(samples, sampleRate), Synth::Peak(samples), recipe.loudness, kPeakCeiling);
    std::vector<std::int16_t>().swap(clip.samples);
    clip.samples.resize(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) clip.samples[i] = ToSample(samples[i] * gain);
}

engine::AudioClipRef Make(const Recipe& recipe, int sampleRate) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = recipe.name;
    Make(recipe, sampleRate, *clip);
    return clip;
}

}  // namespace

std::vector<engine::AudioClipRef> SoundSynth::SynthesizeAll(int sampleRate) {
    const int rate = CheckedSampleRate(sampleRate);
    std::vector<engine::AudioClipRef> clips;
    clips.reserve(Recipes().size());
    for (const Recipe& recipe : Recipes()) clips.push_back(Make(recipe, rate));
    return clips;
}

bool SoundSynth::Fill(engine::AudioClip& clip, int sampleRate) {
    for (const Recipe& recipe : Recipes()) {
        if (recipe.name == clip.name) {
            Make(recipe, CheckedSampleRate(sampleRate), clip);
            return true;
        }
    }
    engine::Log::Warning("Sound synthesis: no recipe for sound \"" + clip.name + "\"");
    return false;
}

engine::AudioClipRef SoundSynth::Synthesize(const std::string& name, int sampleRate) {
    for (const Recipe& recipe : Recipes())
        if (recipe.name == name) return Make(recipe, CheckedSampleRate(sampleRate));
    engine::Log::Warning("Sound synthesis: no recipe for sound \"" + name + "\"");
    return nullptr;
}
